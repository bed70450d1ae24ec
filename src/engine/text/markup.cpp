/*
 * Splits marked-up text into bare text, style runs and link targets. `FindTags` collects whatever
 * reads as a tag, `MatchTags` marks those that have a partner, and `ParseMarkup` then walks the
 * tags in order, copying the text between them and updating a `StyleState` at each matched one.
 * Nothing is reported as an error: a malformed or unpaired tag simply appears as text. Positions
 * count code points, not bytes.
 */
#include "engine/text/markup.h"

#include <algorithm>

#include "engine/text/utf8.h"

namespace engine {
namespace {

enum class TagKind { Bold, Italic, Color, Link };

/// A tag as written: where it stands in the source, and what it would do if matched.
struct Tag {
  // `begin` and `end` index the source text, not the output, from which matched tags are missing.
  size_t begin = 0;
  size_t end = 0;  ///< One past '>'.
  TagKind kind = TagKind::Bold;
  bool closing = false;
  Color color;
  std::string href;
  bool matched = false;
};

std::u32string_view TrimSpaces(std::u32string_view s) {
  while (!s.empty() && s.front() == U' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == U' ') s.remove_suffix(1);
  return s;
}

/// Strips one pair of matching quotes; refuses a lone quote and a bare value with spaces inside.
std::optional<std::u32string_view> TagValue(std::u32string_view value) {
  value = TrimSpaces(value);
  // The size test keeps a lone quote from serving as both ends. Quoted values may be empty or hold
  // spaces.
  if (value.size() >= 2 && (value.front() == U'"' || value.front() == U'\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  if (value.empty() || value.find_first_of(U"\"' ") != std::u32string_view::npos) return std::nullopt;
  return value;
}

/// Reads the inside of "<...>"; none for anything that is not one of our tags.
std::optional<Tag> ReadTag(std::u32string_view inside) {
  Tag tag;
  // Names must match exactly, so "<B>" and "<b >" stay text.
  if (!inside.empty() && inside.front() == U'/') {
    tag.closing = true;
    inside.remove_prefix(1);
    if (inside == U"b")
      tag.kind = TagKind::Bold;
    else if (inside == U"i")
      tag.kind = TagKind::Italic;
    else if (inside == U"color")
      tag.kind = TagKind::Color;
    else if (inside == U"a")
      tag.kind = TagKind::Link;
    else
      return std::nullopt;
    return tag;
  }
  if (inside == U"b") {
    tag.kind = TagKind::Bold;
  } else if (inside == U"i") {
    tag.kind = TagKind::Italic;
  } else if (inside.starts_with(U"color=")) {
    const auto value = TagValue(inside.substr(6));
    if (!value) return std::nullopt;
    const auto color = ParseHtmlColor(EncodeUtf8(*value));
    // A refused colour turns only this tag into text. Its closing tag remains, and pairs with an
    // outer colour tag if one is open.
    if (!color) return std::nullopt;
    tag.kind = TagKind::Color;
    tag.color = *color;
  } else if (inside.starts_with(U"a ")) {
    std::u32string_view rest = TrimSpaces(inside.substr(2));
    if (!rest.starts_with(U"href=")) return std::nullopt;
    const auto value = TagValue(rest.substr(5));
    if (!value) return std::nullopt;
    tag.kind = TagKind::Link;
    tag.href = EncodeUtf8(*value);
  } else {
    return std::nullopt;
  }
  return tag;
}

std::vector<Tag> FindTags(std::u32string_view text) {
  std::vector<Tag> tags;
  for (size_t open = text.find(U'<'); open != std::u32string_view::npos; open = text.find(U'<', open + 1)) {
    // Quotes do not protect a '>', so a tag ends at the first one, even inside a quoted value.
    const size_t close = text.find_first_of(U"<>", open + 1);
    if (close == std::u32string_view::npos) break;
    if (text[close] == U'<') continue;  // "a < b <i>": the first '<' is text.
    if (auto tag = ReadTag(text.substr(open + 1, close - open - 1))) {
      tag->begin = open;
      tag->end = close + 1;
      tags.push_back(std::move(*tag));
      open = close;
    }
  }
  return tags;
}

/// Pairs each closing tag with the latest open tag of its kind that is still open. Overlap is allowed, so
/// "<b><i>x</b></i>" is bold and italic; what stays unpaired is text.
void MatchTags(std::vector<Tag>& tags) {
  std::vector<size_t> open;
  for (size_t i = 0; i < tags.size(); ++i) {
    if (!tags[i].closing) {
      open.push_back(i);
      continue;
    }
    // Searching from the back finds the innermost partner. In "<b>a<b>b</b>" the closing tag takes
    // the second "<b>"; the first stays unmatched, and the output is "<b>ab" with only the last
    // letter bold.
    const auto found = std::find_if(open.rbegin(), open.rend(), [&](size_t o) { return tags[o].kind == tags[i].kind; });
    if (found == open.rend()) continue;
    tags[*found].matched = tags[i].matched = true;
    // A reverse iterator's `base()` points one element further on, so `next` is needed to erase
    // the found entry itself.
    open.erase(std::next(found).base());
  }
}

/// What applies at one point of the text: the open tags, innermost last.
class StyleState {
 public:
  // Closes by the same latest-of-its-kind rule as `MatchTags`. The two must agree; given matched
  // tags only, each closing tag then removes its own partner.
  void Apply(const Tag& tag, size_t index, int link) {
    if (tag.closing) {
      auto same = [&](const Open& o) { return o.kind == tag.kind; };
      const auto found = std::find_if(open_.rbegin(), open_.rend(), same);
      if (found != open_.rend()) open_.erase(std::next(found).base());
    } else {
      open_.push_back({tag.kind, index, link});
    }
  }

  // Rebuilds the look from all open tags, later ones overriding earlier ones, so closing an inner
  // colour brings the outer one back. The run's `begin` and `end` are left alone.
  void Describe(StyleRun& run, const std::vector<Tag>& tags) const {
    run.bold = run.italic = false;
    run.color.reset();
    run.link = -1;
    for (const Open& o : open_) {
      if (o.kind == TagKind::Bold) run.bold = true;
      if (o.kind == TagKind::Italic) run.italic = true;
      if (o.kind == TagKind::Color) run.color = tags[o.tag].color;
      if (o.kind == TagKind::Link) run.link = o.link;
    }
  }

 private:
  struct Open {
    TagKind kind;
    // Index into the tag list, so `Describe` must be given the same list that the indices came
    // from.
    size_t tag;
    int link;
  };
  std::vector<Open> open_;
};

// Links compare by index, so two neighbouring links with the same target remain separate runs.
bool SameLook(const StyleRun& a, const StyleRun& b) {
  return a.bold == b.bold && a.italic == b.italic && a.color == b.color && a.link == b.link;
}

}  // namespace

StyledText ParseMarkup(std::u32string_view text) {
  std::vector<Tag> tags = FindTags(text);
  MatchTags(tags);

  StyledText out;
  out.text.reserve(text.size());
  StyleState state;
  StyleRun look;
  auto append = [&](std::u32string_view piece) {
    if (piece.empty()) return;
    const int begin = static_cast<int>(out.text.size());
    out.text.append(piece);
    const int end = static_cast<int>(out.text.size());
    // Extends the last run when the look is unchanged: "a</b>c" arrives in three pieces but gives
    // one run from 0 to 6. Since every piece that isn't empty lands in a run, the runs cover the
    // text without gaps.
    if (!out.runs.empty() && out.runs.back().end == begin && SameLook(out.runs.back(), look)) {
      out.runs.back().end = end;
    } else {
      StyleRun run = look;
      run.begin = begin;
      run.end = end;
      out.runs.push_back(run);
    }
  };

  size_t at = 0;
  for (size_t i = 0; i < tags.size(); ++i) {
    const Tag& tag = tags[i];
    // The text before a tag must be appended before the tag is applied, while `look` still
    // describes it.
    append(text.substr(at, tag.begin - at));
    at = tag.end;
    if (!tag.matched) {
      // An unpaired tag is shown as written, in the style around it.
      append(text.substr(tag.begin, tag.end - tag.begin));
      continue;
    }
    int link = -1;
    if (tag.kind == TagKind::Link && !tag.closing) {
      // Links are numbered in order of their opening tags. One that encloses no text still gets an
      // entry, though no run refers to it.
      link = static_cast<int>(out.links.size());
      out.links.push_back(tag.href);
    }
    state.Apply(tag, i, link);
    state.Describe(look, tags);
  }
  append(text.substr(at));
  return out;
}

StyledText PlainText(std::u32string_view text) {
  StyledText out;
  out.text = text;
  // Tags are not read here, so "<b>" stays three characters. Empty text gives no runs, as in
  // `ParseMarkup`.
  if (!text.empty()) out.runs.push_back({.begin = 0, .end = static_cast<int>(text.size())});
  return out;
}

}  // namespace engine
