/*
 * Imports parameters and formulas from a file in two stages. The first checks the file, makes new
 * parameters with their values and formulas, and gives existing parameters no more than inactive
 * formulas. It leaves entries_ for ApplyAllModifications, which writes the values and swaps the
 * formulas, and outcome_ for RemoveAllCreatedFeatures, which takes back what was made. An error in
 * the first stage undoes its work at once and leaves the reason in errorMessage_.
 */
#include "Quillbook/host/knowledge/ImportServices.h"

#include <ranges>
#include <unordered_map>
#include <unordered_set>

#include "Quillbook/host/knowledge/Creation.h"
#include "Quillbook/host/knowledge/Sets.h"
#include "standin/knowledge/Names.h"
#include "standin/knowledge/Publishers.h"
#include "standin/knowledge/RelationKinds.h"
#include "standin/knowledge/Scopes.h"
#include "standin/language/Error.h"
#include "standin/language/Lexer.h"
#include "standin/sheets/ImportFile.h"
#include "standin/sheets/TextTable.h"

namespace standin {
namespace {

using namespace YORRymParmServices;

// What follows the last separator of a path: the end of the last step, even of a step whose name holds a separator.
std::u32string_view LastPiece(const YORUnicodeString& path) {
  const std::u32string_view characters = path.Characters();
  const std::size_t separator = characters.rfind(static_cast<char32_t>(*kPathSeparator));
  return separator == std::u32string_view::npos ? characters : characters.substr(separator + 1);
}

// The names of the records and those that their formulas hold.
std::unordered_set<YORUnicodeString> NamesIn(const std::vector<ImportRecord>& records) {
  std::unordered_set<YORUnicodeString> names;
  for (const ImportRecord& record : records) {
    names.insert(record.name);
    if (record.formula.IsEmpty()) continue;
    try {
      for (const language::Token& token : language::Tokenize(record.formula)) {
        if (token.IsName()) names.insert(token.text);
      }
    } catch (const language::Error&) {
      // The formula is refused once it is parsed.
    }
  }
  return names;
}

class ImportServices : public YORRymImportServices {
 public:
  bool CreateParmAndFormulasFromFile(const YORUnicodeString& path, const YORIParmPublisher_var& publisher,
                                     YORIRymParm::UserAccessMode mode) override;
  const YORUnicodeString& GetErrorMessage() const override { return errorMessage_; }
  const Outcome& GetOutcome() const override { return outcome_; }
  void ApplyAllModifications() override;
  void RemoveAllCreatedFeatures() override;

 private:
  using Formula_var = YORHandle<Formula>;

  // One record, and what is to become of its parameter.
  struct Entry {
    ImportRecord record;
    Parameter_var parameter;
    bool isNew = false;
    Formula_var formerFormula{};  // null as well when the file has the same one
    Formula_var newFormula{};     // inactive until the import is applied, unless the parameter is new
  };

  void Import();
  void FindNamedParameters(const std::vector<ImportRecord>& records);
  void AddNew(const ImportRecord& record);
  void AddExisting(const ImportRecord& record, const Parameter_var& parameter);
  void AddFormula(Entry& entry);
  YORRymBody BodyOf(const ImportRecord& record) const;
  void SettleFormula(const Entry& entry);
  [[noreturn]] void Fail(const ImportRecord& record, const YORUnicodeString& reason) const;

  std::filesystem::path file_;
  YORIParmPublisher_var publisher_;
  YORIParmPublisher_var root_;
  YORIRymParm::UserAccessMode mode_{};
  bool hadParameterSet_ = true;
  bool hadRelationSet_ = true;

  // By their path from the publisher, those that the file names; the publisher's hide others of their name.
  std::unordered_map<YORUnicodeString, Parameter_var> parameterByName_;
  // Filled by AddNew and AddExisting. A record whose value does not fit its existing parameter
  // gets no entry, so applying passes it over.
  std::vector<Entry> entries_;
  Outcome outcome_;
  YORUnicodeString errorMessage_;
};

bool ImportServices::CreateParmAndFormulasFromFile(const YORUnicodeString& path, const YORIParmPublisher_var& publisher,
                                                   YORIRymParm::UserAccessMode mode) {
  file_ = path.Utf8();
  publisher_ = publisher;
  root_ = GetLiteralsRoot(publisher);
  mode_ = mode;
  // Noted before Import, which may bring these sets into being, so that undoing removes a set only
  // if it was not there before.
  hadParameterSet_ = bool(GetCurrentParameterSet(root_));
  hadRelationSet_ = bool(GetCurrentRelationSet(root_));
  try {
    Import();
    return true;
  } catch (const YORError& error) {
    errorMessage_ = error.what();
    RemoveAllCreatedFeatures();
    return false;
  }
}

// Formulas come last, since they may name any parameter of the file.
void ImportServices::Import() {
  if (!root_ || !publisher_->AllowsUserAppend()) throw YORError(kImportTexts("NoDestination").Utf8());
  const std::vector<ImportRecord> records = ReadImportFile(file_);
  FindNamedParameters(records);
  for (const ImportRecord& record : records) {
    const auto found = parameterByName_.find(record.name);
    // A parameter found outside the publisher does not count as existing: the record makes a new
    // one under the publisher, which hides the other.
    const bool exists = found != parameterByName_.end() && found->second->IsUnder(*Feature::Of(publisher_));
    exists ? AddExisting(record, found->second) : AddNew(record);
  }
  // No entry is left when each record named an existing parameter but had a value of the wrong
  // type. ReadImportFile returns at least one record, so front() is there.
  if (entries_.empty()) Fail(records.front(), kImportTexts("OnlyBadTypes", records.front().name));

  for (Entry& entry : entries_) {
    if (!entry.record.formula.IsEmpty()) AddFormula(entry);
    // AddFormula clears formerFormula when the file has the same text, and then nothing is listed
    // as removed. A former formula without a successor is listed as removed but gets no match.
    if (!entry.formerFormula) continue;
    outcome_.removedRelations.Append(entry.formerFormula);
    if (entry.newFormula) outcome_.relationsMatchedOnRemoval.Append(entry.newFormula);
  }
}

// Of those visible below the publisher and then below the root, the first in the order of a visit has the name. Only
// the paths of parameters whose last step may end a wanted name are worked out.
void ImportServices::FindNamedParameters(const std::vector<ImportRecord>& records) {
  const std::unordered_set<YORUnicodeString> wanted = NamesIn(records);
  std::unordered_set<std::u32string_view> lastPieces;
  // The views point into the strings of wanted, which must outlive lastPieces and stay unchanged.
  for (const YORUnicodeString& name : wanted) lastPieces.insert(LastPiece(name));

  const Feature* publisher = Feature::Of(publisher_);
  const auto find = [&](const Feature& holder) {
    for (Feature* feature : VisibleParametersBelow(holder)) {
      Parameter* parameter = YORQuery<Parameter>(feature);
      if (!lastPieces.contains(LastPiece(parameter->LastStepOfPaths()))) continue;
      YORUnicodeString path = parameter->PathFrom(publisher);
      if (wanted.contains(path)) parameterByName_.try_emplace(std::move(path), parameter);
    }
  };
  const Feature* root = Feature::Of(root_);
  // The order matters: find keeps the first match for a path, so with the root first, its
  // parameters would hide the publisher's.
  if (publisher) find(*publisher);
  if (root && root != publisher) find(*root);
}

void ImportServices::AddNew(const ImportRecord& record) {
  if (record.name.Contains(kPathSeparator)) Fail(record, kImportTexts("UnknownPath", record.name));
  const YORIRymType_var type = TypeOfImportedValue(record.value);
  const Parameter_var parameter = YORVudServices::CreateParmFromSelectedFeature(type, publisher_);
  parameter->SetLocalName(record.name);
  parameter->SetUserAccessMode(mode_);
  parameter->SetComment(record.comment);
  SetValue(parameter, record.value);

  // Replaces a parameter of the same name found outside the publisher, so that the file's
  // formulas, bound later in BodyOf, use the new one.
  parameterByName_[record.name] = parameter;
  entries_.push_back({record, parameter, /*isNew=*/true});
  outcome_.createdParameters.Append(parameter);
}

void ImportServices::AddExisting(const ImportRecord& record, const Parameter_var& parameter) {
  const std::optional<YORRymValue> value = ParseImportedValue(record.value, parameter->Type());
  // This is no error: the parameter is reported as having a bad type and the import goes on with
  // the next record.
  if (!value) return outcome_.badTypeParameters.Append(parameter);

  const Formula_var formula = parameter->DrivingRelation();
  if (formula ? parameter->IsLocked() : parameter->IsReadOnly()) Fail(record, kImportTexts("ReadOnly", record.name));
  if (parameter->BrokenLimit(*value) != YORLimitCode::None) Fail(record, kImportTexts("BeyondLimits", record.name));

  entries_.push_back({record, parameter, /*isNew=*/false, formula});
  // These two lists grow together, so one index gives a parameter and its imported text.
  outcome_.existingParameters.Append(parameter);
  outcome_.importedValues.Append(record.value);
}

// An evaluation may fail for now, as its inputs do not have their imported values yet.
void ImportServices::AddFormula(Entry& entry) {
  const YORRymBody body = BodyOf(entry.record);
  // Parsed before a relation is created, so a bad formula leaves none behind for itself.
  if (const auto error = YORRymTermFactory::ParseFormula(entry.parameter, body)) {
    Fail(entry.record, kImportTexts("BadFormula", entry.record.name, error->errmsg()));
  }
  // With the same text the present relation stays in force: the entry then holds neither a former
  // nor a new formula.
  if (entry.formerFormula && entry.formerFormula->Body(publisher_) == body.text) {
    entry.formerFormula = nullptr;
    return;
  }

  const YORErrorScope errors(YORErrorDisposal::Drop);
  entry.newFormula = YORIRymRelationFactory_var(GetFactory(root_))->CreateFormula({}, entry.parameter);
  outcome_.createdRelations.Append(entry.newFormula);
  AddToCurrentRelationSet(entry.newFormula, root_);
  // Switched off before it gets its body, so that it does not drive an existing parameter before
  // the import is applied.
  if (!entry.isNew) entry.newFormula->Deactivate();
  entry.newFormula->ChangeBody(body);
  // A new parameter's formula was left on, so finding it inactive once its body is set means it
  // was refused, which is reported as a cycle.
  if (entry.isNew && !entry.newFormula->IsActive()) Fail(entry.record, kImportTexts("Cycle", entry.record.name));
}

YORRymBody ImportServices::BodyOf(const ImportRecord& record) const {
  // The lookup sees existing and new parameters alike, because Import adds formulas only after the
  // records have been through AddNew or AddExisting. An unknown name gives null.
  return BodyNaming(publisher_, record.formula, [this](const YORUnicodeString& name) {
    const auto found = parameterByName_.find(name);
    return found == parameterByName_.end() ? nullptr : found->second;
  });
}

void ImportServices::Fail(const ImportRecord& record, const YORUnicodeString& reason) const {
  throw ErrorInFile(file_, record.line, reason);
}

// All former formulas step aside first: the file may turn a dependency round.
void ImportServices::ApplyAllModifications() {
  const YORErrorScope errors;
  // Takes the entries away, so a second call has nothing to apply.
  const std::vector<Entry> entries = std::exchange(entries_, {});
  for (const Entry& entry : entries) {
    // For example, A was computed from B and the file computes B from A: with the old formula
    // still on, the new one would close a circle.
    if (entry.formerFormula) entry.formerFormula->Deactivate();
  }
  for (const Entry& entry : entries) {
    // A parameter that still has a driver, such as one whose formula is unchanged, keeps its
    // computed value; the file's value is not written.
    if (!entry.parameter->Driver()) SetValue(entry.parameter, entry.record.value);
    if (!entry.record.comment.IsEmpty()) entry.parameter->SetComment(entry.record.comment);
  }
  for (const Entry& entry : entries) SettleFormula(entry);
}

// Tries the new formula. If it is inactive afterwards, it is removed and the former one is
// switched on again; otherwise the former one is removed. A former formula without a new one is
// therefore removed, and the parameter keeps the imported value.
void ImportServices::SettleFormula(const Entry& entry) {
  if (entry.newFormula) entry.isNew ? void(entry.newFormula->Update()) : entry.newFormula->Activate();
  const bool isRefused = entry.newFormula && !entry.newFormula->IsActive();
  YORRymServices::RemoveFromRelationSet(isRefused ? entry.newFormula : entry.formerFormula);
  if (isRefused && entry.formerFormula) entry.formerFormula->Activate();
}

void ImportServices::RemoveAllCreatedFeatures() {
  const Outcome outcome = std::exchange(outcome_, {});
  entries_.clear();
  // Relations go before the parameters they refer to, both in the reverse order of creation.
  for (const auto& relation : outcome.createdRelations | std::views::reverse) {
    YORRymServices::RemoveFromRelationSet(relation);
  }
  for (const auto& parameter : outcome.createdParameters | std::views::reverse) {
    YORRymServices::RemoveFromParameterSet(parameter);
  }
  // Sets go last, after what was put in them. The flag turns back to true, so a second call does
  // not remove a set again.
  if (!std::exchange(hadRelationSet_, true)) YORRymServices::RemoveFromRelationSet(GetCurrentRelationSet(root_));
  if (!std::exchange(hadParameterSet_, true)) YORRymServices::RemoveFromParameterSet(GetCurrentParameterSet(root_));
}

}  // namespace
}  // namespace standin

YORRymImportServices_var YORRymImportServices::Create() { return YORMake<standin::ImportServices>(); }

// False when the text is no value of the parameter's type, or when Valuate refuses the value.
bool YORRymImportServices::SetValue(const YORIRymParm_var& parameter, const YORUnicodeString& importedValue) {
  const std::optional<YORRymValue> value = standin::ParseImportedValue(importedValue, parameter->Type());
  return value && parameter->Valuate(*value);
}
