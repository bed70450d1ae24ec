/*
 * Turns a parsed layout into a detached node tree in two passes. BuildElement walks the XML, makes
 * nodes and components, and queues each node's merged values as a Pending. Once the nodes exist,
 * Apply sets the node's own properties and binds component fields through FieldBinder, so an `#id`
 * may name a node written further down the file. Each instance of a file has its own LayoutScope,
 * and each value carries the scope that its references resolve in. The first error ends the build,
 * and the unattached nodes go with it.
 */
#include "engine/scene/layout_builder.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

#include <glm/vec2.hpp>

#include "engine/scene/enum_names.h"
#include "engine/scene/fields.h"
#include "engine/scene/layout_theme.h"
#include "engine/scene/layout_values.h"
#include "engine/scene/node.h"

namespace engine::detail {

/// The ids of one layout file's instance: `#id` and implicit field binding look only here.
struct LayoutScope {
  // These pointers own nothing: the nodes belong to the tree under construction.
  std::unordered_map<std::string, Node*> ids;
};

/// One attribute that reaches a node, with the scope that its `#id` references resolve in.
struct LayoutValue {
  LayoutAttr attr;
  LayoutScope* scope = nullptr;
  // Raised when the node or a component consumes the value. Apply reports a value that is still
  // unused as an unknown attribute.
  bool used = false;
};

/// A built node whose values wait until every node exists.
struct LayoutPending {
  Node* node = nullptr;
  LayoutScope* scope = nullptr;  // Where the element was written, for implicit binding.
  std::vector<LayoutValue> values;
  // In binding order: the tag's own class first, then those of the class attribute as listed.
  std::vector<Component*> components;
  // For faults that have no attribute to point at, such as a required reference that was left out.
  std::string where;
};

namespace {

constexpr std::string_view kNodeTag = "Node";
constexpr std::string_view kSceneTag = "Scene";
constexpr std::string_view kIncludeTag = "include";
constexpr std::string_view kSetTag = "set";

std::string Where(const LayoutAttr& attr) {
  return "layout '" + (attr.file ? *attr.file : std::string("?")) + "' line " + std::to_string(attr.line);
}

struct AnchorPreset {
  std::string_view name;
  glm::vec2 min, max, pivot;
};

// Y grows upwards, so top is 1. The single-point presets have equal min, max and pivot. The
// stretch ones span 0 to 1 along the stretched axis and keep the pivot in its middle: stretch-top
// runs over x from 0 to 1 at y = 1, with the pivot at (0.5, 1).
constexpr std::array<AnchorPreset, 16> kAnchorPresets{{
    {"top-left", {0, 1}, {0, 1}, {0, 1}},
    {"top", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}},
    {"top-right", {1, 1}, {1, 1}, {1, 1}},
    {"left", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}},
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}},
    {"bottom-left", {0, 0}, {0, 0}, {0, 0}},
    {"bottom", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}},
    {"bottom-right", {1, 0}, {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}},
    {"stretch-top", {0, 1}, {1, 1}, {0.5f, 1}},
    {"stretch-middle", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}},
    {"stretch-bottom", {0, 0}, {1, 0}, {0.5f, 0}},
    {"stretch-left", {0, 0}, {0, 1}, {0, 0.5f}},
    {"stretch-center", {0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}},
    {"stretch-right", {1, 0}, {1, 1}, {1, 0.5f}},
}};

/// Reads `count` numbers, or one number for all of them when `fill` is set.
std::optional<std::vector<float>> Numbers(std::string_view text, size_t count, bool fill = false) {
  auto numbers = ParseLayoutFloats(text);
  if (!numbers) return std::nullopt;
  // With count 4, "8" becomes 8 8 8 8 when `fill` is set and is refused when it is not. Two or
  // three numbers are refused either way.
  if (fill && numbers->size() == 1) numbers->resize(count, numbers->front());
  if (numbers->size() != count) return std::nullopt;
  return numbers;
}

// `item` must start with '#': the first character is dropped unchecked, and substr(1) throws on an
// empty view. Both callers test for it first.
Result<Ref<Object>> NodeReference(std::string_view item, const LayoutScope& scope, const LayoutAttr& attr) {
  auto found = scope.ids.find(std::string(item.substr(1)));
  if (found == scope.ids.end()) return Error{Where(attr) + ": no node '" + std::string(item) + "' in this layout"};
  return Ref<Object>(found->second);
}

/// Sets the fields of one component from the node's values, and binds references left unset to the node of the
/// same id.
class FieldBinder final : public Fields {
 public:
  // Keeps references to the values, scope and theme, so they must outlive the binder. Consumed
  // values are marked in the caller's list, which is how the next component's binder sees what is
  // left.
  FieldBinder(std::string class_name, std::vector<LayoutValue>& values, const LayoutScope& own_scope,
              const LayoutTheme& theme, std::string where)
      : class_name_(std::move(class_name)),
        values_(values),
        own_scope_(own_scope),
        theme_(theme),
        where_(std::move(where)) {}

  Status TakeResult() { return std::move(result_); }

 protected:
  void Visit(std::string_view name, Need need, const Access& access) override {
    // After the first fault the remaining fields are passed over, so TakeResult reports that first
    // one.
    if (!result_) return;
    // The qualified name is tried first. Given `width` and `Card.width`, a Card takes the second
    // and leaves `width` for a later component of the node; if none takes it, Apply reports it.
    const LayoutValue* found = Take(class_name_ + "." + std::string(name));
    if (!found) found = Take(name);
    const LayoutAttr* attr = found ? &found->attr : nullptr;
    const bool single_reference = access.is_reference && std::holds_alternative<Ref<Object>>(access.get());
    // An empty value on a single reference is not converted. For an optional field it means "bind
    // nothing" and also stops the binding by id below; for a required field it counts as left out,
    // so the id lookup still runs.
    if (attr && !(single_reference && TrimLayoutText(attr->value).empty())) {
      // References resolve in the scope of the value, not of the node: an `#id` given on an
      // include names a node of the including file.
      Result<FieldValue> value = Convert(access, *attr, *found->scope);
      if (!value) {
        // The conversion already names the place and what was wanted. The branch below is for a
        // value of the right kind that the field itself refuses.
        result_ = value.error();
      } else if (!access.set(*value)) {
        result_ =
            Error{Where(*attr) + ": '" + attr->value + "' does not fit '" + std::string(name) + "' of " + class_name_};
      }
      return;
    }
    if (attr && need == Need::Optional) {
      access.set(FieldValue(Ref<Object>()));
      return;
    }
    // A plain value or a list that the layout leaves out keeps what the component already had.
    if (!single_reference) return;
    // A reference that the layout leaves out goes to the node of the same id, as in fields("lb_count", lb_count).
    if (auto same = own_scope_.ids.find(std::string(name)); same != own_scope_.ids.end()) {
      if (!access.set(FieldValue(Ref<Object>(same->second)))) {
        result_ = Error{where_ + ": node '#" + std::string(name) + "' does not fit '" + std::string(name) + "' of " +
                        class_name_};
      }
    } else if (need == Need::Required) {
      result_ = Error{where_ + ": " + class_name_ + " needs '" + std::string(name) + "'"};
    }
  }

 private:
  /// The first unused value of this name: a plain name goes to the first component that has such a field.
  const LayoutValue* Take(std::string_view key) {
    for (LayoutValue& value : values_) {
      if (!value.used && value.attr.name == key) {
        value.used = true;
        return &value;
      }
    }
    return nullptr;
  }

  Result<FieldValue> Convert(const Access& access, const LayoutAttr& attr, const LayoutScope& scope) const {
    // The kind of value that the field holds now picks the parser, so the getter must give the
    // right alternative even for a field not yet set.
    const FieldValue current = access.get();
    const std::string_view text = attr.value;
    auto fail = [&](std::string_view wanted) -> Result<FieldValue> {
      return Error{Where(attr) + ": '" + attr.name + "' wants " + std::string(wanted) + ", not '" + attr.value + "'"};
    };
    if (std::holds_alternative<bool>(current)) {
      if (auto value = ParseLayoutBool(text)) return FieldValue(*value);
      return fail("true or false");
    }
    if (std::holds_alternative<int>(current)) {
      // An enum field takes a name or a whole number, with the name tried first. When both fail,
      // the message lists the known names.
      if (access.enum_type) {
        if (auto value = EnumNames::Find(*access.enum_type, TrimLayoutText(text))) return FieldValue(*value);
      }
      if (auto value = ParseLayoutInt(text)) return FieldValue(*value);
      if (access.enum_type) {
        std::string names;
        for (const std::string& name : EnumNames::NamesOf(*access.enum_type))
          names += (names.empty() ? "" : ", ") + name;
        return fail(names.empty() ? "a whole number" : "one of " + names);
      }
      return fail("a whole number");
    }
    if (std::holds_alternative<float>(current)) {
      if (auto value = ParseLayoutFloat(text)) return FieldValue(*value);
      return fail("a number");
    }
    // Text is kept exactly as written, with its outer spaces, unlike enum names and references,
    // which are trimmed.
    if (std::holds_alternative<std::string>(current)) return FieldValue(attr.value);
    if (std::holds_alternative<glm::vec2>(current)) {
      if (auto n = Numbers(text, 2)) return FieldValue(glm::vec2((*n)[0], (*n)[1]));
      return fail("two numbers");
    }
    if (std::holds_alternative<glm::vec3>(current)) {
      if (auto n = Numbers(text, 3)) return FieldValue(glm::vec3((*n)[0], (*n)[1], (*n)[2]));
      return fail("three numbers");
    }
    if (std::holds_alternative<glm::vec4>(current)) {
      if (auto n = Numbers(text, 4)) return FieldValue(glm::vec4((*n)[0], (*n)[1], (*n)[2], (*n)[3]));
      return fail("four numbers");
    }
    if (std::holds_alternative<Color>(current)) {
      if (auto color = theme_.ParseColor(text)) return FieldValue(*color);
      return fail("a colour such as \"#33303A\" or a theme colour");
    }
    if (std::holds_alternative<Ref<Object>>(current)) {
      const std::string_view item = TrimLayoutText(text);
      if (!item.empty() && item.front() == '#') {
        Result<Ref<Object>> node = NodeReference(item, scope, attr);
        if (!node) return node.error();
        return FieldValue(*node);
      }
      // An asset path stays text, which the field resolves for its own type.
      return FieldValue(std::string(item));
    }
    // Unlike a single reference, a list resolves its asset paths here, so a missing asset is
    // reported with the attribute's line. Items keep their written order, and repeats stay.
    if (std::holds_alternative<std::vector<Ref<Object>>>(current)) {
      auto items = SplitLayoutItems(text);
      if (!items) return fail("a list such as \"#a #b\"");
      std::vector<Ref<Object>> list;
      for (const std::string& item : *items) {
        if (!item.empty() && item.front() == '#') {
          Result<Ref<Object>> node = NodeReference(item, scope, attr);
          if (!node) return node.error();
          list.push_back(*node);
        } else if (Object* asset = ResolveAsset(item, typeid(Object))) {
          list.emplace_back(asset);
        } else {
          return Error{Where(attr) + ": no asset '" + item + "' for '" + attr.name + "'"};
        }
      }
      return FieldValue(std::move(list));
    }
    return Error{Where(attr) + ": '" + attr.name + "' cannot be set from a layout"};
  }

  std::string class_name_;
  std::vector<LayoutValue>& values_;
  const LayoutScope& own_scope_;
  const LayoutTheme& theme_;
  std::string where_;
  Status result_;
};

}  // namespace

// Defined here because the scope and pending types that the members hold are complete only in this
// source.
LayoutBuilder::LayoutBuilder() = default;
LayoutBuilder::~LayoutBuilder() = default;

// A builder serves one build: the scopes, pending entries and include stack are added to here and
// not cleared, so a second call would apply the first call's entries again.
Result<std::vector<std::unique_ptr<Node>>> LayoutBuilder::Build(const Layout& layout, bool as_scene) {
  Result<const LayoutTheme*> theme = LayoutTheme::Current();
  if (!theme) return theme.error();
  theme_ = *theme;
  const Layout::Document& document = DocumentOf(layout);
  const pugi::xml_node root = document.xml.document_element();
  const std::string_view tag = root.name();
  std::vector<std::unique_ptr<Node>> roots;
  // The outermost file goes on the stack too, so an include that leads back to it is caught.
  include_stack_.push_back(document.file);
  // Values and pending entries point at scopes, and callers up the recursion hold references to
  // them, so scopes_ must keep its elements in place while it grows.
  Scope& scope = scopes_.emplace_back();
  if (tag == kSceneTag) {
    // Instantiate hands back one root, which a Scene with several children could not give it.
    if (!as_scene) return Error{document.Where(document.LineOf(root)) + ": a scene cannot be instantiated"};
    if (root.first_attribute()) return Error{document.Where(document.LineOf(root)) + ": <Scene> takes no attributes"};
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
      if (child.type() != pugi::node_element) continue;
      Result<std::unique_ptr<Node>> built = BuildElement(document, child, scope, {}, 0);
      if (!built) return built.error();
      roots.push_back(std::move(*built));
    }
  } else {
    Result<std::unique_ptr<Node>> built = BuildElement(document, root, scope, {}, 0);
    if (!built) return built.error();
    roots.push_back(std::move(*built));
  }
  // The second pass runs in document order, a parent before its children. By now ids are known and
  // the set elements of includes have replaced their values.
  for (Pending& pending : pending_) {
    if (Status applied = Apply(pending); !applied) return applied.error();
  }
  return roots;
}

// Adds the element's values to `out`, weakest first, without removing duplicates; BuildElement
// merges them later. `is_include` also serves set elements, which may not add components either.
Status LayoutBuilder::AppendAttributes(const Layout::Document& document, pugi::xml_node element, Scope& scope,
                                       std::vector<Value>& out, bool is_include) {
  const int line = document.LineOf(element);
  // The named styles come first, so that the element's own attributes win over them.
  if (const pugi::xml_attribute style = element.attribute("style")) {
    auto names = SplitLayoutItems(style.value());
    if (!names) return Error{document.Where(line) + ": bad style list '" + style.value() + "'"};
    for (const std::string& name : *names) {
      auto found = theme_->named.find(name);
      if (found == theme_->named.end()) return Error{document.Where(line) + ": unknown style '" + name + "'"};
      for (const LayoutAttr& attr : found->second.attrs) {
        // These four are read from the element or from an include's attributes, so in a style they
        // would have no effect; they are refused instead.
        if (attr.name == "name" || attr.name == "id" || attr.name == "class" || attr.name == "style") {
          return Error{Where(attr) + ": a style cannot set '" + attr.name + "'"};
        }
        // The value keeps the style file's name and line for messages, but its `#id` references
        // resolve in the file that uses the style.
        out.push_back(Value{attr, &scope});
      }
    }
  }
  for (const pugi::xml_attribute attribute : element.attributes()) {
    const std::string_view name = attribute.name();
    if (name == "style") continue;
    if (is_include && name == "path") continue;
    if (is_include && name == "class") {
      return Error{document.Where(line) + ": an <include> cannot add components; put class on its root"};
    }
    // The value points at the document's file name rather than copying it, so the layout must stay
    // alive until the build has finished. Attributes carry the line of their element.
    out.push_back(Value{LayoutAttr{std::string(name), attribute.value(), &document.file, line}, &scope});
  }
  return {};
}

// Builds the included file's root in the place of the include element, then applies its set
// children, and returns that root as if it had been written here.
Result<std::unique_ptr<Node>> LayoutBuilder::BuildInclude(const Layout::Document& document, pugi::xml_node element,
                                                          Scope& scope, Overrides overrides, int depth) {
  const int line = document.LineOf(element);
  const std::string path = element.attribute("path").value();
  if (path.empty()) return Error{document.Where(line) + ": an <include> needs a path"};
  // Depth counts includes, not elements. With the limit at 32, an include at depth 31 still builds
  // and one at depth 32 is refused.
  if (depth >= Layouts::kMostIncludeDepth) return Error{document.Where(line) + ": includes nest too deep"};
  Result<Ref<Layout>> found = Layouts::Find(path);
  if (!found) return Error{document.Where(line) + ": " + found.message()};
  const Layout::Document& inner = DocumentOf(**found);
  // Only files still being built are on the stack, so one file may be included twice side by side,
  // but not from within itself.
  if (std::find(include_stack_.begin(), include_stack_.end(), inner.file) != include_stack_.end()) {
    return Error{document.Where(line) + ": '" + path + "' includes itself"};
  }
  const pugi::xml_node inner_root = inner.xml.document_element();
  const std::string_view inner_tag = inner_root.name();
  if (inner_tag == kSceneTag || inner_tag == "styles") {
    return Error{document.Where(line) + ": '" + path + "' is not a layout of one subtree"};
  }
  std::vector<Value> own;
  if (Status read = AppendAttributes(document, element, scope, own, true); !read) return read.error();
  // Later levels win, so this include goes in front of those outside it. If A includes B with size
  // "1 1" and the root of B includes C with size "2 2", the levels are {B's, A's} and C's root
  // gets "1 1".
  overrides.insert(overrides.begin(), std::move(own));

  // A fresh scope for each include lets the same file appear many times without its ids clashing.
  Scope& inner_scope = scopes_.emplace_back();
  include_stack_.push_back(inner.file);
  Result<std::unique_ptr<Node>> built = BuildElement(inner, inner_root, inner_scope, std::move(overrides), depth + 1);
  include_stack_.pop_back();
  if (!built) return built.error();

  // <set id="..." .../> gives values to a node inside the included layout, for this instance only.
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_pcdata) return Error{document.Where(line) + ": text inside <include> is not used"};
    if (child.type() != pugi::node_element) continue;
    const int child_line = document.LineOf(child);
    if (std::string_view(child.name()) != kSetTag) {
      return Error{document.Where(child_line) + ": an <include> holds only <set> elements, not <" + child.name() + ">"};
    }
    const std::string id = child.attribute("id").value();
    // Only ids written in the included file itself are found. A node deeper down, inside an
    // include of that file, is out of reach, though the id of that inner include leads to its
    // root.
    auto target = inner_scope.ids.find(id);
    if (target == inner_scope.ids.end()) {
      return Error{document.Where(child_line) + ": '" + path + "' has no node '#" + id + "'"};
    }
    // Always finds an entry: ids point at nodes made by BuildElement, which queues a Pending
    // before it records the id.
    auto pending =
        std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.node == target->second; });
    std::vector<Value> values;
    if (Status read = AppendAttributes(document, child, scope, values, true); !read) return read.error();
    for (Value& value : values) {
      // Here the id picks the target and is not a value for it.
      if (value.attr.name == "id") continue;
      // Replaces the value whatever its source, so of two set elements for one attribute the later
      // wins. Its references resolve in the including file.
      std::erase_if(pending->values, [&](const Value& v) { return v.attr.name == value.attr.name; });
      pending->values.push_back(std::move(value));
    }
  }
  // The id of the include belongs to the outer file and leads to the inner root. That root may
  // have another id in its own file, so one node can answer to two ids in two scopes.
  if (const pugi::xml_attribute id = element.attribute("id")) {
    if (!scope.ids.emplace(id.value(), built->get()).second) {
      return Error{document.Where(line) + ": id '" + id.value() + "' is used twice"};
    }
  }
  return built;
}

// Makes the node, its components and its Pending entry, then recurses into the children.
// `overrides` holds the attributes of the includes that lead to this element, innermost first, and
// is empty unless the element is a file's root.
Result<std::unique_ptr<Node>> LayoutBuilder::BuildElement(const Layout::Document& document, pugi::xml_node element,
                                                          Scope& scope, Overrides overrides, int depth) {
  const std::string tag = element.name();
  const int line = document.LineOf(element);
  if (tag == kIncludeTag) return BuildInclude(document, element, scope, std::move(overrides), depth);
  if (tag != kNodeTag && !ComponentTypes::Has(tag)) {
    return Error{document.Where(line) + ": unknown class <" + tag + ">"};
  }

  // The node's name comes from the outermost include that names it, else from the element; name beats id.
  std::string name = tag;
  // Within one source the name beats the id, but a later source beats both. An element named
  // "Card" under an include with id "left" is called "left".
  auto name_in = [&name](auto&& has) {
    if (auto id = has("id")) name = *id;
    if (auto given = has("name")) name = *given;
  };
  name_in([&](const char* key) -> std::optional<std::string> {
    if (const pugi::xml_attribute given = element.attribute(key)) return std::string(given.value());
    return std::nullopt;
  });
  for (const std::vector<Value>& level : overrides) {
    name_in([&](const char* key) -> std::optional<std::string> {
      for (const Value& value : level) {
        if (value.attr.name == key) return value.attr.value;
      }
      return std::nullopt;
    });
  }

  std::vector<Value> values;
  // Defaults for the tag come first and so lose to everything else. They go by tag alone: classes
  // added through the class attribute bring none.
  if (auto defaults = theme_->by_tag.find(tag); defaults != theme_->by_tag.end()) {
    for (const LayoutAttr& attr : defaults->second.attrs) values.push_back(Value{attr, &scope});
  }
  if (Status read = AppendAttributes(document, element, scope, values, false); !read) return read.error();
  for (std::vector<Value>& level : overrides) {
    for (Value& value : level) values.push_back(std::move(value));
  }
  // Of two values for one attribute the later wins: styles, then the element, then each include from inside out.
  std::vector<Value> merged;
  // Names are compared whole, so `width` and `Card.width` both survive. After this, no name occurs
  // twice in the list.
  for (Value& value : values) {
    auto same =
        std::find_if(merged.begin(), merged.end(), [&](const Value& v) { return v.attr.name == value.attr.name; });
    if (same != merged.end()) merged.erase(same);
    merged.push_back(std::move(value));
  }

  std::unique_ptr<Node> node = DetachedTree::MakeNode(name);
  // Queued before the children are built, which puts parents first in pending_. The entry is
  // filled in completely before the recursion adds more.
  Pending& pending = pending_.emplace_back();
  pending.node = node.get();
  pending.scope = &scope;
  pending.where = document.Where(line);
  // Only the element's own id goes into this scope. An id from an include belongs to the outer
  // file, where BuildInclude records it.
  if (const pugi::xml_attribute id = element.attribute("id")) {
    if (!scope.ids.emplace(id.value(), node.get()).second) {
      return Error{document.Where(line) + ": id '" + id.value() + "' is used twice"};
    }
  }

  std::vector<std::string> classes;
  // The tag's class comes first, so it has first pick of unqualified attribute names. A class
  // listed twice gives two components.
  if (tag != kNodeTag) classes.push_back(tag);
  if (const pugi::xml_attribute extra = element.attribute("class")) {
    auto names = SplitLayoutItems(extra.value());
    if (!names) return Error{document.Where(line) + ": bad class list '" + extra.value() + "'"};
    classes.insert(classes.end(), names->begin(), names->end());
  }
  for (const std::string& class_name : classes) {
    std::unique_ptr<Component> component = ComponentTypes::Make(class_name);
    if (!component) return Error{document.Where(line) + ": unknown class '" + class_name + "'"};
    // The node owns the component; the pending entry keeps a plain pointer for the binding pass.
    pending.components.push_back(&DetachedTree::AddComponent(*node, std::move(component)));
  }
  for (Value& value : merged) {
    const std::string& key = value.attr.name;
    // These have done their work by now; left unmarked, Apply would report them as unknown.
    if (key == "name" || key == "id" || key == "class") value.used = true;
  }
  pending.values = std::move(merged);

  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      return Error{document.Where(line) + ": text inside <" + tag + "> is not used; give it as an attribute"};
    }
    if (child.type() != pugi::node_element) continue;
    // Children share the file's scope and the include depth, but get no overrides, since an
    // include's attributes reach the root alone.
    Result<std::unique_ptr<Node>> built = BuildElement(document, child, scope, {}, depth);
    if (!built) return built.error();
    DetachedTree::AddChild(*node, std::move(*built));
  }
  return node;
}

// Sets what belongs to the node itself. Attributes are taken in a fixed order, whatever their
// order in the file, and absent ones leave the node as it was.
Status LayoutBuilder::ApplyNodeValues(Pending& pending) {
  Node& node = *pending.node;
  auto take = [&](std::string_view key) -> Value* {
    for (Value& value : pending.values) {
      if (!value.used && value.attr.name == key) {
        value.used = true;
        return &value;
      }
    }
    return nullptr;
  };
  auto fail = [](const Value& value, std::string_view wanted) {
    return Status(Error{Where(value.attr) + ": '" + value.attr.name + "' wants " + std::string(wanted) + ", not '" +
                        value.attr.value + "'"});
  };
  auto vec2 = [](const std::vector<float>& n) { return glm::vec2(n[0], n[1]); };

  if (Value* value = take("active")) {
    auto active = ParseLayoutBool(value->attr.value);
    if (!active) return fail(*value, "true or false");
    node.SetActive(*active);
  }
  if (Value* value = take("layer")) {
    auto layer = ParseLayoutInt(value->attr.value);
    if (!layer) return fail(*value, "a whole number");
    node.SetLayer(*layer);
  }
  if (Value* value = take("tag")) node.SetTag(value->attr.value);
  // The preset goes before the separate anchor and pivot attributes, which can then refine it:
  // anchor "top" with pivot "0.5 0.5" keeps the anchors at (0.5, 1) and moves only the pivot.
  if (Value* value = take("anchor")) {
    const std::string_view preset = TrimLayoutText(value->attr.value);
    auto found = std::find_if(kAnchorPresets.begin(), kAnchorPresets.end(),
                              [&](const AnchorPreset& p) { return p.name == preset; });
    if (found == kAnchorPresets.end()) {
      return fail(*value,
                  "top-left, top, top-right, left, center, right, bottom-left, bottom, bottom-right or "
                  "stretch[-top|-middle|-bottom|-left|-center|-right]");
    }
    node.SetAnchors(found->min, found->max);
    node.SetPivot(found->pivot);
  }
  struct VectorSetter {
    std::string_view key;
    void (Node::*set)(glm::vec2);
  };
  for (const VectorSetter& setter :
       {VectorSetter{"anchor_min", &Node::SetAnchorMin}, VectorSetter{"anchor_max", &Node::SetAnchorMax},
        VectorSetter{"pivot", &Node::SetPivot}, VectorSetter{"size", &Node::SetSizeDelta},
        VectorSetter{"pos", &Node::SetAnchoredPosition}}) {
    if (Value* value = take(setter.key)) {
      auto n = Numbers(value->attr.value, 2);
      if (!n) return fail(*value, "two numbers");
      (node.*setter.set)(vec2(*n));
    }
  }
  if (Value* value = take("offsets")) {
    auto n = Numbers(value->attr.value, 4, true);
    if (!n) return fail(*value, "the insets left bottom right top");
    node.SetOffsetMin({(*n)[0], (*n)[1]});
    // Right and top are insets, so they are negated: "10 20 30 40" gives a min of (10, 20) and a
    // max of (-30, -40). A lone "8" gives (8, 8) and (-8, -8).
    node.SetOffsetMax({-(*n)[2], -(*n)[3]});
  }
  if (Value* value = take("scale")) {
    auto n = ParseLayoutFloats(value->attr.value);
    if (!n || n->empty() || n->size() > 3) return fail(*value, "one, two or three numbers");
    // One number scales x and y but not z: "2" gives (2, 2, 1), "2 3" gives (2, 3, 1), and three
    // numbers are used as written.
    if (n->size() == 1) n->resize(2, n->front());
    node.SetLocalScale({(*n)[0], (*n)[1], n->size() == 3 ? (*n)[2] : 1.f});
  }
  if (Value* value = take("rotation")) {
    auto n = ParseLayoutFloats(value->attr.value);
    // Two angles are refused, as it would be unclear which axes they meant.
    if (!n || (n->size() != 1 && n->size() != 3)) return fail(*value, "degrees about z, or three angles");
    node.SetLocalEulerAngles(n->size() == 1 ? glm::vec3(0, 0, (*n)[0]) : glm::vec3((*n)[0], (*n)[1], (*n)[2]));
  }
  return {};
}

Status LayoutBuilder::Apply(Pending& pending) {
  // The node takes its values first, so a component field called `size` or `pos` can be set only
  // by its qualified name, such as `Card.size`.
  if (Status applied = ApplyNodeValues(pending); !applied) return applied;
  for (Component* component : pending.components) {
    // Implicit binding looks in the scope where the element was written, even when some of the
    // values came from an outer file.
    FieldBinder binder(component->ClassName(), pending.values, *pending.scope, *theme_, pending.where);
    component->Bind(binder);
    if (Status bound = binder.TakeResult(); !bound) return bound;
  }
  // Checked after the last component has bound, since any of them may take a value. What is left
  // is a misspelt name or one qualified with a class that the node lacks.
  for (const Value& value : pending.values) {
    if (!value.used) return Error{Where(value.attr) + ": unknown attribute '" + value.attr.name + "'"};
  }
  return {};
}

}  // namespace engine::detail
