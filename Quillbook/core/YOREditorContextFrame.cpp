// What the context remembers of the frame's editors, and what it asks of them.
#include <algorithm>
#include <ranges>

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/formula-dialog/YORParamHeader.h"
#include "Quillbook/host/documents.h"
#include "Quillbook/host/visualization/Representation.h"

namespace {

// How one kind of document is updated.
struct UpdateRecipe {
  const char* hostHeaders[2];  // the first that exists is used
  YORParamHeader::Description ownHeader;
  const char* automaticMode;
};

// Empty when the path holds no feature under a literals root, or when that root's context is
// neither product nor part; GeometricUpdate then starts nothing.
std::optional<UpdateRecipe> UpdateRecipeFor(const YORPathElement& uiActivePath) {
  const YORILiteralsRoot_var root = YORRym_GetFeatContainer(uiActivePath.Find<YORISpecObject>());
  const std::string_view context = root ? root->GetContextName() : "";
  if (context == YORILiteralsRoot::kProductContext) {
    return UpdateRecipe{{"UpdateHeaderAsm", "FipUpdateHeaderAsm"},
                        {.name = "TibUpdateHeaderAsm",
                         .commandClass = "YORAsmCmdUpdate",
                         .library = "YORAssCommands",
                         .pointedText = "PartUpdateAsm"},
                        "AutoUpdate"};
  }
  if (context == YORILiteralsRoot::kPartContext) {
    return UpdateRecipe{{"UpdateHeader", "FipUpdateHeader"},
                        {.name = "FipUpdateHeader",
                         .commandClass = "YORPrtUpdateCom",
                         .library = "YORMechanicalModelerUI",
                         .pointedText = "PartUpdateKeepReport"},
                        "AutoUpdateKeepReport"};
  }
  return std::nullopt;
}

// The recipe's names are tried in order, so for a part "UpdateHeader" wins over "FipUpdateHeader".
// Only when the host lists neither does the recipe's own description serve to find or create one.
YORCommandHeader& HeaderOf(const UpdateRecipe& recipe) {
  for (const char* name : recipe.hostHeaders) {
    if (YORCommandHeader* header = YORCommandHeader::GetHeaderFromList(name)) return *header;
  }
  return YORParamHeader::FindOrCreate(recipe.ownHeader);
}

void StartInMode(YORCommandHeader& header, std::string_view mode) {
  // The header belongs to the host's list and outlives this call, so its arguments are saved
  // before the mode replaces them and are put back on leaving. The text goes back first, then the
  // pointer if there was one.
  const YORScopeExit restore([&header, text = header.GetArgument(), pointer = header.GetPtrArgument()] {
    header.SetArgument(text);
    if (pointer) header.SetPtrArgument(pointer);
  });
  header.SetPtrArgument(YORParamHeader::PointerTo(mode));
  header.StartCommand();
}

YORPathElement PathOf(const YORIRymParm_var& parameter) {
  const YORIBuildPath_var builder = parameter;
  const YORPathElement built = builder ? builder->BuildPath() : YORPathElement();
  // A parameter without a path builder, or whose builder gives an empty path, is still highlighted
  // through a path of itself alone.
  return built ? built : YORPathElement(parameter);
}

// Those that own the parameter or refer to it.
YORListVal<YORIDimCst_var> ConstraintsTiedTo(const YORIRymParm_var& parameter) {
  YORListValYORISpecObject_var holders{YORRym_GetFather(parameter)};
  if (const YORIStructureAnalyse_var structure = parameter) holders.AppendAll(structure->GetUsingFeatures());
  // The father and the using features can be of any kind; those that are not dimension constraints
  // drop out here.
  return YOROnly<YORIDimCst>(holders);
}

// One path is enough where the constraint's root is edited directly. For a part seen from another
// document, each instance of the part needs its own path: with two instances the list holds three
// entries, the first is skipped, and two paths result.
YORListValYORPathElement PathsOf(const YORIDimCst_var& constraint, const YORDocument& edited) {
  const YORIParmPublisher_var root = YORVudServices::GetLocalLiteralsRoot(constraint);
  if (!root) return {};
  YORPathElement local(root);
  local.AddChildElement(constraint);
  if (edited.IsA() == YORPartDocumentType) return {local};
  if (edited.IsA() == YORProductDocumentType && root->IsA().starts_with("ASMPRODUCT")) return {local};

  const YORIPrtPart_var part = root;
  if (!part || !part->GetProduct()) return {};
  const YORListValYORISpecObject_var productAndInstances = YORSpecListAllInstances(part->GetProduct());
  YORListValYORPathElement paths;
  for (const YORISpecObject_var& instance : productAndInstances | std::views::drop(1)) {
    YORPathElement path = local;
    // Each step puts the next father in front, so the path runs from the outermost ancestor
    // through the instance and the part down to the constraint. It starts from a fresh copy of the
    // local path, as the climb changes it.
    for (YORISpecObject_var above = instance; above; above = above->GetFather()) path.AddFatherElement(above);
    paths.Append(std::move(path));
  }
  return paths;
}

}  // namespace

void YOREditorContext::PutFormerPath(const YORFrmEditor* editor, const YORPathElement& path) {
  // A null editor never gets a record, so asking for the state of a null editor always ends in the
  // fallback of FormerStateOf.
  if (editor) Remember(editor).path = path;
}

void YOREditorContext::PutFormerWorkbench(const YORFrmEditor* editor, const YORString& name) {
  if (editor) Remember(editor).workbench = name;
}

void YOREditorContext::PutFormerWorkshop(const YORFrmEditor* editor, const YORString& name) {
  if (editor) Remember(editor).workshop = name;
}

// The reference holds only until Editors_ next grows or shrinks, so callers assign through it at
// once.
YOREditorContext::FormerState& YOREditorContext::Remember(const YORFrmEditor* editor) {
  const auto found = std::ranges::find(Editors_, editor, &FormerState::editor);
  if (found != Editors_.end()) return *found;

  // One subscription serves all editors of the layout. It is what lets records go when their
  // editors close; otherwise a later editor at the same address would inherit an old state.
  if (!WatchedLayout_) {
    WatchedLayout_ = YORFrmLayout::GetCurrentLayout();
    AddCallback(this, WatchedLayout_.get(), YORFrmEditor::EDITOR_CLOSE_ENDED(), &YOREditorContext::EditorClosed);
  }
  // New records go to the end, and changing an old one does not move it: after A, B and A again,
  // the fallback is still B.
  return Editors_.emplace_back(FormerState{editor});
}

YOREditorContext::FormerState YOREditorContext::FormerStateOf(const YORFrmEditor* editor) const {
  const auto found = std::ranges::find(Editors_, editor, &FormerState::editor);
  if (found != Editors_.end()) return *found;
  return Editors_.empty() ? FormerState() : Editors_.back();
}

void YOREditorContext::EditorClosed(const YOREvent& event) {
  // The closed editor is compared by address only and never accessed.
  std::erase_if(Editors_, [&](const FormerState& state) { return state.editor == event.data; });
}

void YOREditorContext::MemorizeCSO() {
  YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor();
  // Selections add up: memorizing two elements and then three leaves five. Without a current
  // editor the memory is emptied instead.
  editor ? CSOMemory_.AppendAll(editor->GetCSO()->Elements()) : CleanCSOMemory();
}

void YOREditorContext::RestoreCSO() {
  YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor();
  if (!editor) return;
  // Reached only with a current editor, so without one the memory is kept for a later call. What
  // is selected at this point is replaced, not extended.
  const YORListValYORPathElement memorized = std::exchange(CSOMemory_, {});
  editor->GetCSO()->Empty();
  editor->GetCSO()->AddElements(memorized);
}

void YOREditorContext::GeometricUpdate(UpdateMode mode) {
  const YORPathElement uiActivePath = YORCurrentUIActivePath();
  const std::optional<UpdateRecipe> recipe = UpdateRecipeFor(uiActivePath);
  if (!recipe) return;

  // A relation set on the UI-active path has the same effect as asking to keep the UI-active
  // object. Otherwise Automatic gives "AutoUpdate" for a product and "AutoUpdateKeepReport" for a
  // part.
  const bool keepsUIActiveObject = mode != UpdateMode::Automatic || uiActivePath.Find<YORIRymRelationSet>();
  StartInMode(HeaderOf(*recipe), keepsUIActiveObject ? "UpdatePrevUI" : recipe->automaticMode);
}

void YOREditorContext::HighlightParameter(const YORIRymParm_var& parameter, bool emptyFirst) {
  YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor();
  // Leaving here comes before the emptying, so a volatile parameter leaves the present
  // highlighting as it was, even with emptyFirst.
  if (!editor || !editor->GetDocument() || YORRym_IsVolatile(parameter)) return;

  YORHSO& highlighted = *editor->GetHSO();
  if (emptyFirst) highlighted.Empty();
  highlighted.AddElement(PathOf(parameter));
  for (const YORIDimCst_var& constraint : ConstraintsTiedTo(parameter)) {
    highlighted.AddElements(PathsOf(constraint, *editor->GetDocument()));
  }
}

bool YOREditorContext::IsThisMyFather(const YORRep* father, const YORRep* child) {
  // Searches depth first and compares addresses. A representation does not count as its own
  // father, and a null father has no children.
  return father && std::ranges::any_of(father->GetChildren(), [&](const YORRep_var& own) {
           return own.get() == child || IsThisMyFather(own.get(), child);
         });
}
