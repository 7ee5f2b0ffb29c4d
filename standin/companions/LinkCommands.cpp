// The host's commands on the links of the selected objects.
#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/host/documents/LinkEditing.h"
#include "Quillbook/host/knowledge/Errors.h"
#include "standin/documents/ExternalParameters.h"
#include "standin/documents/FileId.h"
#include "standin/documents/Session.h"
#include "standin/frame/Frame.h"

namespace {

using standin::Feature_var;

// Runs one of six link actions on every object selected in the current editor. The LinkCommand
// template takes the selection when it is constructed and, on activation, hands each leaf that is
// still there to the free function given as its template argument. These functions return quietly
// for an object without a link to act on, and report a failure by throwing YORError. The command
// gathers those errors and shows them together once the whole selection has been handled.
constexpr YORMsgCatalog kTexts("LinkCommands");

[[noreturn]] void Fail(const char* key, const Feature_var& feature) {
  throw YORError(kTexts(key, feature->DisplayName()).Utf8());
}

void Load(const Feature_var& feature) {
  const YORIExternalLink_var link = feature;
  if (!link) return;
  // The scope lasts to the end of the function, so it covers RestoreLink as well as the loading.
  const YORErrorScope toldBelow(YORErrorDisposal::Drop);
  YORBaseUnknown_var element;
  // A success code with a null element counts as a failure too, so RestoreLink runs only once the
  // element has been delivered.
  if (FAILED(link->GetPointedElement(element, /*load=*/true)) || !element) Fail("ElementNotFound", feature);
  standin::RestoreLink(feature);
}

void OpenPointedDocument(const Feature_var& feature) {
  const YORIExternalLinkAction_var action = feature;
  const std::optional<YORLinkName> name = standin::LinkNameOf(*feature);
  // The object's own action comes first, and only S_FALSE from it passes the work on to the lines
  // below; S_OK, for one, ends here. An object with a link name but no such action goes straight
  // on.
  if (!name || (action && action->OpenPointedDocument() != S_FALSE)) return;
  const auto document = standin::Session::Current().Admit(&standin::FileId::Of(name->document).Load());
  standin::Frame& frame = standin::Frame::Current();
  frame.SetCurrentEditor(frame.EditorOf(document.get()));
}

void Synchronize(const Feature_var& feature) {
  const YORISynchronize_var link = feature;
  if (!link || SUCCEEDED(link->Synchronize())) return;
  // A specific reason takes precedence over the general text, and is asked for only after
  // Synchronize has failed.
  if (const auto reason = standin::WhyNotSynchronized(feature)) throw YORError(reason->Utf8());
  Fail("NotSynchronized", feature);
}

// Every parameter offers to be broken, whether it has a link or not.
void Isolate(const Feature_var& feature) {
  const YORIBreak_var link = feature;
  if (link && feature.Answers<YORIExternalLink>() && FAILED(link->Break())) Fail("NotIsolated", feature);
}

template <YORIActivateInternal::Status kWanted>
void SetActivation(const Feature_var& feature) {
  const YORIActivateInternal_var link = feature;
  // Features already in the wanted state are left alone: with two of three features active,
  // activating all three calls Activate once.
  if (!link || link->GetActivationStatus() == kWanted) return;
  const HRESULT result = kWanted == YORIActivateInternal::Status::Active ? link->Activate() : link->Deactivate();
  if (FAILED(result)) Fail("ActivationUnchanged", feature);
}

// One object's failure does not stop the others; one box tells the reasons.
template <void (*kAction)(const Feature_var&)>
class LinkCommand : public YORCommand {
 public:
  LinkCommand() : YORCommand("Link", YORCommandMode::Exclusive) {
    if (YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor()) selection_ = editor->GetCSO()->Elements();
  }

  YORStatusChange Activate(YORCommand*, YORNotification*) override {
    RequestDelayedDestruction();
    YORListValYORUnicodeString failures;
    // The exchange empties selection_, so a second activation would find nothing to act on.
    for (const YORPathElement& path : std::exchange(selection_, {})) {
      try {
        // Tested at each turn, because a feature may have been removed since the selection was
        // taken, even by the action on an earlier one.
        if (const Feature_var feature = path.Leaf(); feature && !feature->IsRemoved()) kAction(feature);
      } catch (const YORError& error) {
        failures.Append(error.what());
      }
      // Outside the try block, so an object is redrawn after a failure as well.
      YORRedraw(path.Leaf());
    }
    failures.RemoveDuplicates();
    if (!failures.IsEmpty()) YORShowError(YORUnicodeString::Join(failures, "\n"), kTexts("Title"));
    return YORStatusChange::Completed;
  }

 private:
  YORListValYORPathElement selection_;
};

using LoadLinkCmd = LinkCommand<Load>;
using OpenPointedDocumentCmd = LinkCommand<OpenPointedDocument>;
using SynchronizeLinkCmd = LinkCommand<Synchronize>;
using IsolateLinkCmd = LinkCommand<Isolate>;
using ActivateLinkCmd = LinkCommand<SetActivation<YORIActivateInternal::Status::Active>>;
using DeactivateLinkCmd = LinkCommand<SetActivation<YORIActivateInternal::Status::Deactivated>>;

constexpr auto kMenusOnly = standin::WorkbenchEntry::Group::MenusOnly;

// The third string must match a class name registered below.
const standin::WorkbenchEntry kEntries[] = {
    {kMenusOnly, "Load", "LoadLinkCmd"},
    {kMenusOnly, "OpenPointedDoc", "OpenPointedDocumentCmd"},
    {kMenusOnly, "UpdateLink", "SynchronizeLinkCmd"},
    {kMenusOnly, "Isolate", "IsolateLinkCmd"},
    {kMenusOnly, "Activate", "ActivateLinkCmd"},
    {kMenusOnly, "Deactivate", "DeactivateLinkCmd"},
};

}  // namespace

YOR_REGISTER_COMMAND(LoadLinkCmd);
YOR_REGISTER_COMMAND(OpenPointedDocumentCmd);
YOR_REGISTER_COMMAND(SynchronizeLinkCmd);
YOR_REGISTER_COMMAND(IsolateLinkCmd);
YOR_REGISTER_COMMAND(ActivateLinkCmd);
YOR_REGISTER_COMMAND(DeactivateLinkCmd);
