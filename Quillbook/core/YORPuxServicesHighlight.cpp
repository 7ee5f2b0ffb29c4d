// Highlighting, and the paths of objects.
#include <ranges>

#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/host/frame/Editor.h"
#include "Quillbook/host/tree.h"
#include "Quillbook/host/visualization/Representation.h"

namespace {

// Null without an editor.
YORObjectSet* PreparedSet(YORPuxServices::HighlightSet which, bool emptyFirst) {
  YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor();
  if (!editor) return nullptr;
  YORObjectSet* set = which == YORPuxServices::HighlightSet::Preselected ? editor->GetPSO() : editor->GetHSO();
  // Emptying happens before the caller knows whether it has anything to add, so asking to
  // highlight nothing still clears the earlier highlighting.
  if (emptyFirst) set->Empty();
  return set;
}

YORPathElement PathOf(const YORIBuildPath_var& element) { return element ? element->BuildPath() : YORPathElement(); }

// Null when there is no controller, no object, or no element associated with it. Of several
// associated elements, only the first is used.
YORBaseUnknown_var FirstNodeOf(const YORBaseUnknown_var& object) {
  YORNavigController* controller = YORPuxServices::GetNavigController();
  if (!controller || !object) return nullptr;
  const YORListValYORBaseUnknown_var nodes = controller->GetAssociatedElements(object);
  return nodes.IsEmpty() ? nullptr : nodes.First();
}

// Puts the steps of the node and of its fathers above the path.
void PrependAncestry(const YORNavigInstance* instance, YORPathElement& path) {
  // GetObjectPath receives the flag and can end the climb with it; the steps of the current
  // instance are still added before the loop stops.
  for (bool continuesAbove = true; instance && continuesAbove; instance = instance->GetFather()) {
    const YORBaseUnknown_var shown = instance->GetReference();
    const YORINavigateObjectModify_var modifier = shown;
    YORPathElement steps = modifier ? modifier->GetObjectPath(continuesAbove) : YORPathElement();
    // Without a modifier, or when it gives an empty path, the referenced object itself is the
    // single step.
    if (!steps) steps = YORPathElement(shown);
    // Each step goes on top of the path, so the steps are taken from the last to the first to keep
    // their order.
    for (const YORBaseUnknown_var& step : steps.Objects() | std::views::reverse) {
      // The path starts with the object itself, and its own node usually refers to that same
      // object; without this test it would appear twice in a row.
      if (step != path.Top()) path.AddFatherElement(step);
    }
  }
}

}  // namespace

void YORPuxServices::HighlightElement(const YORBaseUnknown_var& element, bool emptyFirst, HighlightSet which) {
  YORObjectSet* set = PreparedSet(which, emptyFirst);
  if (!set) return;
  // A null element, or one with an empty path, adds nothing.
  if (const YORPathElement path = PathOf(element)) set->AddElement(path);
}

void YORPuxServices::HighlightElements(const YORListValYORBaseUnknown_var& elements, bool emptyFirst,
                                       HighlightSet which) {
  YORObjectSet* set = PreparedSet(which, emptyFirst);
  // The set has already been emptied at this point if that was asked for, even when the list is
  // empty.
  if (!set || elements.IsEmpty()) return;
  YORListValYORPathElement paths;
  for (const YORBaseUnknown_var& element : elements) {
    if (YORPathElement path = PathOf(element)) paths.Append(std::move(path));
  }
  // The paths are gathered first and handed over in one call.
  set->AddElements(std::move(paths));
}

void YORPuxServices::Highlight(const YORISpecObject_var& feature, bool highlighted) {
  // This marks the node in the graph and leaves the editor's sets alone.
  if (const YORIGraphNode_var node = FirstNodeOf(feature)) node->SetHighlighted(highlighted);
}

YORNavigController* YORPuxServices::GetNavigController() { return YORCurrentNavigController(); }

YORPathElement YORPuxServices::buildPathElement(const YORBaseUnknown_var& object) {
  // Without a controller the result is an empty path; with one but without a node for the object,
  // it is the object alone.
  if (!GetNavigController()) return {};
  YORPathElement path(object);
  if (const YORINavigElement_var node = FirstNodeOf(object)) PrependAncestry(node->GetAssociatedInstance(), path);
  return path;
}

YORUnicodeString YORPuxServices::DumpPathElement(const YORPathElement& path) {
  if (!path) return {};
  YORUnicodeString text;
  // Read backwards: a path of A then B gives "/B/A" and a line end. Elements without an alias are
  // left out.
  for (const YORIAlias_var element : path.Objects() | std::views::reverse) {
    if (element) text += "/" + element->GetAlias();
  }
  return text + "\n";
}

YORListValYORISpecObject_var YORPuxServices::GetVisibleConstraintsService(
    const YORListValYORISpecObject_var& constraints) {
  YORListValYORISpecObject_var visible = constraints;
  // Works on the copy, so the caller's list stays whole. Constraints that have no 3D
  // representation, or do not offer one, count as invisible.
  visible.RemoveIf([](const YORI3DGeoVisu_var& constraint) {
    const YOR3DRep_var representation = constraint ? constraint->GiveRep() : nullptr;
    return !representation || !IsRepVisible(representation);
  });
  return visible;
}
