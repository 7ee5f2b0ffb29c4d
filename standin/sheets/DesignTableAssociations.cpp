// A table's associations and its filter.
#include <algorithm>

#include "Quillbook/host/knowledge/Errors.h"
#include "standin/knowledge/Loops.h"
#include "standin/knowledge/RelationExp.h"
#include "standin/language/Error.h"
#include "standin/sheets/DesignTable.h"

namespace standin {
namespace {

// Runs a filter on the rows of a sheet: a parameter that has a column takes that row's value, any other its own.
class RowFilter {
 public:
  RowFilter(const RelationExp& filter, const SheetContent& content)
      : program_(*filter.GetProgram()), content_(content), present_(filter.SlotValues()), values_(present_) {}

  void Bind(std::size_t slot, int column) { bindings_.push_back({slot, column}); }

  // False also for a row on which it cannot be evaluated.
  bool Holds(int row) {
    for (const auto& [slot, column] : bindings_) {
      const std::optional<YORRymValue>& value = content_.ScannedValue(row + 1, column, program_.Slots()[slot].type);
      if (!value) return false;
      values_[slot] = value->IsSet() ? *value : present_[slot];
    }
    try {
      return program_.Run(values_).AsBoolean();
    } catch (const language::Error&) {
      return false;
    }
  }

 private:
  const language::Program& program_;
  const SheetContent& content_;
  const std::vector<YORRymValue> present_;
  std::vector<YORRymValue> values_;
  std::vector<std::pair<std::size_t, int>> bindings_;
};

}  // namespace

void DesignTable::SetAssociations(YORListValYORUnicodeString names, ParameterList parameters) {
  if (IsRemoved()) return;
  names_ = std::move(names);
  Connect(InputList(), std::move(parameters));
  SetUpToDate(true);  // those that stay have their values
  NoteModification();
}

void DesignTable::KeepAssociations(const std::function<bool(const YORUnicodeString&, const Parameter&)>& keeps) {
  YORListValYORUnicodeString names;
  ParameterList parameters;
  for (int position = 1; position <= names_.Size(); ++position) {
    const Parameter_var& output = OutputList().at(position - 1);
    if (!keeps(names_[position], *output)) continue;
    names.Append(names_[position]);
    parameters.push_back(output);
  }
  if (names != names_) SetAssociations(std::move(names), std::move(parameters));
}

int DesignTable::AssociationIndexOf(const YORIRymParm_var& parameter) const {
  const int position = Outputs().Locate(parameter);
  return names_.HasPosition(position) ? position : 0;
}

YORIRymParm_var DesignTable::ParameterOfColumn(const YORUnicodeString& name) const {
  const std::size_t position = names_.Locate(name);
  return position > 0 && position <= OutputList().size() ? OutputList()[position - 1] : nullptr;
}

std::optional<YORUnicodeString> DesignTable::MissingColumn(const SheetContent& content) const {
  const auto missing = std::ranges::find_if(names_, [&](const auto& name) { return content.FindColumn(name) == 0; });
  return missing == names_.end() ? std::nullopt : std::optional(*missing);
}

void DesignTable::RequireParallelLists() const {
  if (FAILED(CheckAssociationsSizes())) throw YORError(kSheetTexts("DamagedAssociations").Utf8());
}

void DesignTable::RequireFree(const YORUnicodeString& name, const Parameter& parameter) const {
  const auto refuse = [&](std::string_view key) {
    throw YORError(kSheetTexts(key, parameter.RelativeName(Publisher()), name).Utf8());
  };
  RequireParallelLists();
  if (RequireContent().FindColumn(name) == 0) refuse("NoSuchColumn");
  if (names_.Contains(name)) refuse("ColumnTaken");
  if (std::ranges::count(parameter.Writers(), this) > 0) refuse("ParameterTaken");
  if (IsActive() && parameter.Driver()) refuse("ParameterDriven");
  if (parameter.IsRemoved() || parameter.IsUnder(*this) || !parameter.Type()->IsKindOf(YORRymContext::AtomType())) {
    refuse("ParameterUnfit");
  }
}

HRESULT DesignTable::AddAssociation(const YORUnicodeString& name, const YORIRymParm_var& parameter) {
  const Parameter_var output = parameter;
  if (!output || FAILED(ReportingErrors(this, [&] { RequireFree(name, *output); }))) return E_FAIL;
  if (!Content()->Suits(Content()->FindColumn(name), output->Type())) return E_FAIL;

  names_.Append(name);
  ConnectOutput(output);
  NoteModification();
  Evaluate();
  return S_OK;
}

void DesignTable::RemoveAssociation(const YORUnicodeString& name) {
  if (FAILED(ReportingErrors(this, [this] { RequireParallelLists(); }))) return;
  KeepAssociations([&](const YORUnicodeString& each, const Parameter&) { return each != name; });
}

bool DesignTable::MoveAssociation(int from, int to) {
  if (FAILED(CheckAssociationsSizes()) || !names_.HasPosition(from) || !names_.HasPosition(to)) return false;
  const auto moved = [&](auto list) {
    const auto source = list.begin() + (from - 1);
    const auto target = list.begin() + (to - 1);
    from < to ? std::rotate(source, source + 1, target + 1) : std::rotate(target, source, source + 1);
    return list;
  };
  SetAssociations(moved(names_), moved(OutputList()));
  return true;
}

bool DesignTable::UpdateAssociations() {
  return SUCCEEDED(ReportingErrors(this, [this] {
    RequireParallelLists();
    const SheetContent& content = RequireContent();
    KeepAssociations([&](const YORUnicodeString& name, const Parameter& output) {
      const int column = content.FindColumn(name);
      if (column != 0 && content.Suits(column, output.Type())) return true;
      YORThrowError(kSheetTexts("AssociationDropped", output.RelativeName(Publisher()), name), this,
                    YORErrorSeverity::Warning, kSheetTexts("Title"));
      return false;
    });
  }));
}

bool DesignTable::CheckAssociations() {
  return SUCCEEDED(ReportingErrors(this, [this] { RequireParallelLists(); })) && !ReportLoop(*this);
}

void DesignTable::OnOutputLost(Parameter& output) {
  if (const int position = AssociationIndexOf(&output)) names_.RemovePosition(position);
  Relation::OnOutputLost(output);
}

// Of two outputs that become one, the first keeps its column.
void DesignTable::Replace(const Replacement& replacement) {
  YORIdentitySet seen;
  int position = 1;
  for (const Parameter_var& output : Replaced(OutputList(), replacement)) {
    if (seen.Insert(output)) {
      ++position;
    } else if (names_.HasPosition(position)) {
      names_.RemovePosition(position);
    }
  }
  Relation::Replace(replacement);
}

// The filter

YORIRymRelationExp_var DesignTable::GetFilter() const {
  const YORListVal<YORIRymRelationExp_var> filters = DirectChildren<YORIRymRelationExp>();
  return filters.IsEmpty() ? nullptr : filters.First();
}

void DesignTable::SetFilter(const YORIRymRelationExp_var& filter) {
  const YORISpecObject_var former = GetFilter();
  if (former == filter) return;
  if (former) former->Remove();
  if (Append(filter)) {
    for (const Parameter_var& own : Feature::Of(filter)->DirectChildren<Parameter>()) {
      own->SetUserAccessMode(YORIRymParm::UserAccessMode::NotSeen);
    }
  }
  NoteModification();
}

YORRawCollint DesignTable::RejectedRows() const {
  const RelationExp_var relation = GetFilter();
  const SheetContent* content = Content();
  if (!content || !relation || !relation->IsActive() || !relation->GetProgram()) return {};

  RowFilter filter(*relation, *content);
  const ParameterList named = relation->SlotParameters();
  for (std::size_t slot = 0; slot < named.size(); ++slot) {
    const int position = AssociationIndexOf(named[slot]);
    if (const int column = position ? content->FindColumn(names_[position]) : 0) filter.Bind(slot, column);
  }

  YORRawCollint rejected;
  for (int row = 1; row < content->LineCount(); ++row) {
    if (!filter.Holds(row)) rejected.Append(row);
  }
  return rejected;
}

}  // namespace standin
