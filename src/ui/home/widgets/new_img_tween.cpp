/*
 * Loops a shine of two bars across a badge. The looping sequence is built on the first show,
 * reused by further shows, and killed and emptied on hide, so the next show builds a new one.
 */
#include "ui/home/widgets/new_img_tween.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace Tessary::UI {

ENGINE_COMPONENT(NewImgTween);

void NewImgTween::Bind(engine::Fields& fields) { fields("_newAni", _newAni)("_thin", _thin)("_thick", _thick); }

void NewImgTween::ShowNewImg() {
  if (engine::Node* badge = _newAni.Get()) badge->SetActive(true);
  if (!_seq_new) {
    engine::Ref<engine::Node> thin = _thin;
    engine::Ref<engine::Node> thick = _thick;
    engine::Sequence inner = engine::Sequence::Create(NodeRef());
    // Runs at the start of each sweep: the bars end the last one at their far positions and must
    // return to the start, and HideNewImg leaves them inactive.
    inner.InsertCallback(0, [thin, thick] {
      for (engine::Node* bar : {thin.Get(), thick.Get()}) {
        if (!bar) continue;
        bar->SetActive(true);
        glm::vec3 position = bar->LocalPosition();
        position.x = kShineStartX;
        bar->SetLocalPosition(position);
      }
    });
    if (thick) inner.Insert(0, engine::Tween::LocalMoveX(thick, kThickEndX, kSweepSeconds));
    if (thin) inner.Insert(kThinLag, engine::Tween::LocalMoveX(thin, kThinEndX, kSweepSeconds));
    // The rest belongs to the inner sequence, so it is part of the loop: 2.8 + 0.05 + 1 gives 3.85
    // seconds a round.
    inner.SetDelay(kRestSeconds);
    _seq_new = engine::Sequence::Create(NodeRef());
    _seq_new.Append(inner);
    _seq_new.SetLoops(-1);
  }
  _seq_new.Play();
}

void NewImgTween::HideNewImg() {
  for (engine::Node* node : {_newAni.Get(), _thin.Get(), _thick.Get()}) {
    if (node) node->SetActive(false);
  }
  _seq_new.Kill();
  _seq_new = {};
}

}  // namespace Tessary::UI
