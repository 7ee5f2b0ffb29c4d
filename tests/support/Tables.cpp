/*
 * Builds design tables through the container's own factory, ties their columns to parameters and
 * plays the outside edits of a spreadsheet. The constructor goes from file to table to relation
 * set to associations, and the other methods work on that table through its handle. Refused files
 * and associations are reported as test failures that do not stop the construction.
 */
#include "tests/support/Tables.h"

#include <gtest/gtest.h>

#include "Quillbook/host/knowledge/Sets.h"
#include "standin/host/Answers.h"
#include "standin/host/Files.h"
#include "standin/knowledge/Scopes.h"

namespace {

YORIDesignTable_var NewTable(const YORIContainer_var& container, const YORUnicodeString& name,
                             const std::filesystem::path& file) {
  const YORIRymDesignTableFactory_var factory = container;
  const YORIDesignTable_var table = factory->CreateDesignTable(name);
  table->SetSheet(factory->CreateSheet({}, DesignTableFileKind::Text));
  EXPECT_TRUE(table->ChangeDTFile(file.string()));
  return table;
}

}  // namespace

TestTable::TestTable(const TestFeature& owner, const YORUnicodeString& name, const std::filesystem::path& file,
                     const std::vector<TestParameter>& associated)
    : TestTable(NewTable(owner->GetFeatContainer(), name, file)) {
  YORRymParmServices::AddToCurrentRelationSet(*this, owner);
  (*this)->Deactivate();
  // The table is inactive while the associations are added, so it becomes active with the whole
  // set and a configuration already chosen.
  for (const TestParameter& parameter : associated) {
    EXPECT_EQ((*this)->AddAssociation(parameter.Name(), parameter), S_OK) << parameter.Name();
  }
  if (!associated.empty()) (*this)->SetConfiguration(1);
  (*this)->Activate();
}

TestRelation TestTable::SetFilter(const YORUnicodeString& body) const {
  const YORIRymRelationFactory_var factory = (*this)->GetFeatContainer();
  const TestRelation filter(factory->CreateCheck({}, standin::BodyUnder((*this)->Publisher(), body)));
  EXPECT_FALSE(filter->HasSyntaxError()) << body;
  (*this)->SetFilter(filter);
  // This is the relation the table now holds, so a test can go on to change or inspect it.
  return filter;
}

std::vector<std::string> TestTable::Associations() const {
  std::vector<std::string> associations;
  for (const YORUnicodeString& column : (*this)->AssociationNames()) {
    const TestParameter parameter((*this)->ParameterOfColumn(column));
    // A column without a parameter leaves the left side empty, as in "=Count".
    associations.push_back((parameter ? parameter.Name() : "") + "=" + column.Utf8());
  }
  return associations;
}

void TestTable::DamageAssociations() const {
  standin::Relation::ParameterList outputs = (*this)->OutputList();
  // Needs at least one association. Of two, both names stay but only the first parameter does.
  outputs.pop_back();
  (*this)->SetAssociations((*this)->AssociationNames(), outputs);
}

void TestTable::SaveInEditor(std::string_view text) const {
  // The content is written before the event goes out, so a listener that reads the file then finds
  // the new text.
  standin::SheetStorage{Sheet()->File(), Sheet()->GetSheetIndex()}.Write(text);
  DispatchCallbacks(Sheet().Object(), YORIRymOleSheet::ModificationEvent());
}

std::filesystem::path AddWorkbook(const std::filesystem::path& file, const std::vector<std::string_view>& sheets) {
  standin::Answers& answers = standin::TheAnswers();
  answers.sheetKinds = {.excel = true, .excelXml = true, .lotus = true};
  // The key is the bare file name, so a second workbook of the same name in another folder
  // replaces these sheets.
  answers.spreadsheets.workbooks[file.filename().string()].assign(sheets.begin(), sheets.end());
  standin::WriteFile(file, {});  // for the file choosers
  return file;
}
