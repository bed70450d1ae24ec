/*
 * Reads the pool sizes from the effect's fields and hands the effect back through its pool context
 * once it has stopped.
 */
#include "framework/effects/pool_effect.h"

#include "engine/scene/fields.h"

namespace CFrameWork {

ENGINE_COMPONENT(PoolEffect);

void PoolEffect::Bind(engine::Fields& fields) {
  BaseEffect::Bind(fields);
  fields("pre_init_count", m_PoolInfo.preInitCount)("increase_count", m_PoolInfo.increaseCount)("max_count",
                                                                                                m_PoolInfo.maxCount);
}

void PoolEffect::OnStop() {
  // An effect without a pool context simply stays stopped.
  if (poolContext() && poolContext()->putback) poolContext()->putback(this);
}

}  // namespace CFrameWork
