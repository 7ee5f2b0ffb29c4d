// Which rows the list has, and what they say.
#include <algorithm>
#include <unordered_map>

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/formula-dialog/YORListParamFormula.h"
#include "Quillbook/host/knowledge/Publications.h"
#include "Quillbook/parameter-frames/YORModifyParamFrame.h"

namespace {

using Relations = YORListVal<YORIRymRelationExp_var>;
using FormulasByOutput = std::unordered_map<YORIRymParm_var, Relations>;

enum Column { kName, kValue, kRelation, kActivity, kColumnCount };

// As YORListParamFormula::IsFormula, without asking the relation for an interface that its handle already has.
bool IsFormulaExp(const YORIRymRelationExp_var& relation) {
  if (!relation) return false;
  const YORIRymType_var& type = relation->Type();
  return type && type->IsKindOf(YORRymContext::RelationExpFctType());
}

Relations RelationsUnder(const YORIParmPublisher_var& publisher) {
  const auto atInit = YOREditorContext::current_.GetRelationsAtInit();
  return atInit ? YOROnly<YORIRymRelationExp>(*atInit) : publisher->AllChildren<YORIRymRelationExp>();
}

FormulasByOutput FormulasAmong(const Relations& relations, const YORIdentitySet& unlisted) {
  FormulasByOutput formulas;
  for (const YORIRymRelationExp_var& relation : relations) {
    if (!unlisted.Contains(relation) || !relation->IsShown() || !IsFormulaExp(relation)) continue;
    const YORIRymParm_var output = relation->FirstOutput();
    if (output && YORRym_GetFather(relation)) formulas[output].Append(relation);
  }
  return formulas;
}

bool IsRemoved(const YORISpecObject_var& feature) { return feature && feature->IsRemoved(); }

}  // namespace

YORListVal<YORIRymParm_var> YORListParamFormula::Parms() const {
  YORListVal<YORIRymParm_var> parameters;
  for (const Row& row : rows_) parameters.Append(row.parameter);
  return parameters;
}

// A parameter's first row has what drives it, or else its oldest formula; its other formulas follow, newest first.
void YORListParamFormula::ChangeParms(const YORListValYORBaseUnknown_var& parameters) {
  const Relations relations = RelationsUnder(publisher_);
  YORIdentitySet unlisted(relations);
  std::vector<Row> firstRows;
  firstRows.reserve(parameters.Size());
  for (const YORBaseUnknown_var& object : parameters) {
    YORIRymParm_var parameter = object;
    if (!parameter) continue;
    YORBaseUnknown_var driver = TakeDriverOf(parameter, unlisted);
    firstRows.push_back({std::move(parameter), std::move(driver)});
  }

  FormulasByOutput others = FormulasAmong(relations, unlisted);
  rows_.clear();
  rows_.reserve(firstRows.size() + others.size());
  for (Row& first : firstRows) {
    const auto found = others.extract(first.parameter);
    if (!found) {
      rows_.push_back(std::move(first));
      continue;
    }
    const Relations& formulas = found.mapped();
    const bool isDriven = static_cast<bool>(first.relation);
    if (!isDriven) first.relation = formulas.First();
    const YORIRymParm_var parameter = first.parameter;
    rows_.push_back(std::move(first));
    for (int position = formulas.Size(); position > (isDriven ? 0 : 1); --position) {
      rows_.push_back({parameter, formulas[position]});
    }
  }
  Update();
}

// Null when the driver is not to be shown, as a formula from outside the publisher is not.
YORBaseUnknown_var YORListParamFormula::TakeDriverOf(const YORIRymParm_var& parameter, YORIdentitySet& unlisted) const {
  const YORIRymParm_var source = SourceOf(parameter, publisher_);
  const YORIParmValuator_var driver = source->DrivingRelation();
  if (const YORIRymNaming_var naming = driver; naming && !naming->IsShown()) return nullptr;

  const YORIRymRelationExp_var formula = driver;
  if (!IsFormulaExp(formula)) return driver;
  const bool comesThroughPublication = source == parameter && YORRym_IsTechno(formula->FirstOutput());
  return comesThroughPublication || unlisted.Erase(formula) ? driver : nullptr;
}

void YORListParamFormula::AddNewParm(const YORIRymParm_var& parameter) {
  const YORIRymRelationExp_var formula = parameter->DrivingRelation();
  rows_.push_back({parameter, formula});
  lines_->AddLine({parameter->RelativeName(publisher_), YORPuxServices::Show(parameter), Describe(formula), {}});
}

// The value field can give its parameter a formula, of which nobody else tells the list.
void YORListParamFormula::OnParameterChange() {
  const int line = LineOfCurrent();
  const YORIRymRelationExp_var driver = currentParameter_->DrivingRelation();
  const bool isToBeListed = IsFormulaExp(driver) && driver->IsShown() && driver->Publisher() == publisher_;
  if (isToBeListed && line != YORNoLine && !rows_[line].relation) rows_[line].relation = driver;
  Update();
}

void YORListParamFormula::Update() {
  if (updateDeferred_) return;
  std::erase_if(rows_, [this](const Row& row) { return leaving_.Contains(row.parameter); });
  leaving_.Clear();
  WriteLines();

  const int line = LineOfCurrent();
  if (line == YORNoLine) {
    SetParm(rows_.empty() ? Row() : rows_.front());
  } else {
    InitParm(rows_[line]);
    if (valueField_) valueField_->UpdateParamName();
  }
  ShowLine(std::max(line, 0));
}

void YORListParamFormula::WriteLines() {
  const YORUnicodeString active = kTexts("YORListParamFormula.active.Title");
  const YORUnicodeString inactive = kTexts("YORListParamFormula.inactive.Title");

  // A removed relation leaves its row as the row is written, while the relation is at hand.
  lines_->RewriteLines(static_cast<int>(rows_.size()), [&](int line) {
    Row& row = rows_[line];
    if (IsRemoved(row.relation)) row.relation = nullptr;
    const bool continues = line > 0 && rows_[line - 1].parameter == row.parameter;
    const YORIVudActivable_var activable = row.relation;
    YORDlgMultiList::Cells cells(kColumnCount);
    if (!continues) {
      cells[kName] = row.parameter->RelativeName(publisher_);
      cells[kValue] = YORPuxServices::Show(row.parameter);
    }
    cells[kRelation] = Describe(row.relation);
    if (activable) cells[kActivity] = activable->IsActive() ? active : inactive;
    return cells;
  });
}

YORUnicodeString YORListParamFormula::Describe(const YORBaseUnknown_var& relation) const {
  if (!relation) return {};
  if (const YORIRymRelationExp_var formula = relation; IsFormulaExp(formula)) return "= " + formula->Body(publisher_);

  const YORISpecObject_var owner = YORRymParmServices::GetLocalLiteralsRoot(relation);
  const YORUnicodeString name = YORPuxServices::DisplayNameOf(relation);
  return owner && owner != publisher_ ? owner->GetName() + ":" + name : name;
}

// That of the current formula, or else the current parameter's first.
int YORListParamFormula::LineOfCurrent() const {
  const auto hasFormula = [this](const Row& row) { return currentFormula_ && row.relation == currentFormula_; };
  auto found = std::ranges::find_if(rows_, hasFormula);
  if (found == rows_.end()) found = std::ranges::find(rows_, currentParameter_, &Row::parameter);
  return found == rows_.end() ? YORNoLine : static_cast<int>(found - rows_.begin());
}
