#include "Quillbook/core/YORRymParameterSelectionDlg.h"

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/host/documents/Import.h"
#include "Quillbook/host/documents/Part.h"

namespace {

constexpr int kListWidth = 25;
constexpr int kListRow = 2;

// The manager that would import the source into the target; null when it needs no import, or can have none.
YORIImportManager_var ImporterOf(const YORPathElement& source, const YORPathElement& target) {
  YORIImportManager_var manager;
  if (YORGetEnv("RYM_GEOM_IMPORT")) manager = target.Find<YORIVudImportManager>();
  if (!manager) manager = YORISpecImportManager_var(target.Find<YORIPrtPart>());
  return source && manager && manager->IsImportable(source, target) ? manager : nullptr;
}

YORUnicodeString LineFor(const YORBaseUnknown_var& entry, const YORIParmPublisher_var& publisher) {
  if (const YORIRymParm_var parameter = entry) return parameter->RelativeName(publisher);
  const YORISpecObject_var feature = entry;
  return feature ? feature->GetDisplayName() : YORUnicodeString();
}

}  // namespace

YORRymParameterSelectionDlg::YORRymParameterSelectionDlg(YORDialog* father, const YORString& name, YORDlgStyle style,
                                                         FilterStyle specialStyle,
                                                         const YORISpecObject_var& referenceFeature)
    : YORRymSelectionDlg(father, name, style | YORDlgWndButtonsBelow | YORDlgGridLayout),
      publisher_(YOREditorContext::current_.ResetRoot()) {
  SetSpecialFilterStyle(specialStyle, referenceFeature);
}

void YORRymParameterSelectionDlg::SetSpecialFilterStyle(FilterStyle style, const YORISpecObject_var& referenceFeature) {
  specialFilter_ = YORSpecialFilter(YORSpecialFilter::TestsOf<YORRymParameterSelectionDlg>(style), referenceFeature);
}

void YORRymParameterSelectionDlg::SetPathOfSelectedFeature(const YORPathElement& path) {
  if (path) selectedFeature_ = path;
}

void YORRymParameterSelectionDlg::Build() {
  auto* filterFrame = new YORVudFilterDlg(this, YORVudFilterDlg::Style::WithFeatureLabel);
  filterFrame->SetGridConstraints({0, 0});
  Add<YORDlgLabel>({1, 0}, "ParametersLabel");
  list_ = Add<YORDlgSelectorList>({kListRow, 0}, "ParametersList");
  list_->SetVisibleTextWidth(kListWidth);
  SetGridRowResizable(kListRow);
  SetGridColumnResizable(0);

  On(filterFrame, filterFrame->GetVudFilterNameNotification(), &YORRymParameterSelectionDlg::OnNameFilter);
  On(filterFrame, filterFrame->GetVudFilterTypeNotification(), &YORRymParameterSelectionDlg::OnTypeFilter);
  On(list_, list_->GetActivateNotification(), &YORRymParameterSelectionDlg::OnDiaOKNotification);
  On(this, GetDiaOKNotification(), &YORRymParameterSelectionDlg::OnDiaOKNotification);
  On(this, GetDiaCANCELNotification(), &YORRymParameterSelectionDlg::OnDiaCANCELNotification);
  On(this, GetWindCloseNotification(), &YORRymParameterSelectionDlg::OnDiaCANCELNotification);

  filter_ = std::make_unique<YORVudFilterParm>(filterFrame);
  filter_->InitFilter(publisher_, all_, /*useGiven=*/false);
  AddPublicationsAndGeometry();
  Propose(all_);
  YORRymSelectionDlg::Build();
}

void YORRymParameterSelectionDlg::OnLiteralSelection(const YORIRymParm_var& parameter) {
  if (const int position = proposed_.Locate(parameter)) list_->SetSelect(position - 1);
}

void YORRymParameterSelectionDlg::OnPublisherSelection(const YORIParmPublisher_var& publisher) {
  if (!publisher) return;
  publisher_ = publisher;
  filter_->InitFilter(publisher_, all_, /*useGiven=*/false);
  YORPuxServices::AddRelationInOutParameters(publisher_, all_);
  AddPublicationsAndGeometry();
  OnTypeFilter();
}

YORIRymParm_var YORRymParameterSelectionDlg::GetSelectedParameter(bool* isParameter) {
  const int position = list_ ? list_->GetSelect() + 1 : 0;
  if (!proposed_.HasPosition(position)) return nullptr;
  const YORIRymParm_var parameter = proposed_[position];
  if (isParameter) *isParameter = parameter != nullptr;
  return parameter ? parameter : GetImportableGeometrie();
}

void YORRymParameterSelectionDlg::AddPublicationsAndGeometry() {
  if (publicationOrigin_) YORPuxServices::AddPublications(publicationOrigin_, publisher_, all_);
  AddImportableGeometrie();
}

void YORRymParameterSelectionDlg::AddImportableGeometrie() {
  const YORPathElement target = YORCurrentUIActivePath();
  const YORIImportManager_var manager = ImporterOf(selectedFeature_, target);
  YORUnicodeString objection;
  if (manager && SUCCEEDED(manager->CheckImport(selectedFeature_, target, objection))) {
    all_.Append(selectedFeature_.Leaf());
  }
}

YORIRymParm_var YORRymParameterSelectionDlg::GetImportableGeometrie() const {
  const YORPathElement target = YORCurrentUIActivePath();
  const YORIImportManager_var manager = ImporterOf(selectedFeature_, target);
  if (!manager) return nullptr;
  const YORIRymFeature_var imported =
      manager->Import(selectedFeature_, target, /*keepLink=*/true).Find<YORIRymFeature>();
  return imported ? YORParmDictionary::GetVolatileFactory()->CreateObjectReference(imported) : nullptr;
}

void YORRymParameterSelectionDlg::Propose(YORListValYORBaseUnknown_var entries) {
  proposed_ = std::move(entries);
  ApplySpecialFilter();
  FillParametersList();
}

void YORRymParameterSelectionDlg::ApplySpecialFilter() {
  proposed_.RemoveIf([this](const YORIRymParm_var& parameter) {
    if (!parameter || !parameter->Type()) return false;
    if (wantedType_ && !parameter->Type()->IsKindOf(wantedType_)) return true;
    return !specialFilter_.Keeps(parameter, publicationOrigin_);
  });
}

void YORRymParameterSelectionDlg::FillParametersList() {
  list_->ClearLines();
  for (const YORBaseUnknown_var& entry : proposed_) list_->AddLine(LineFor(entry, publisher_));
  list_->SetSelect(0, YORNotify::Yes);
}
