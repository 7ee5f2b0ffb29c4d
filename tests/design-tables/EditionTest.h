#pragma once

#include "Quillbook/design-tables/YORModifyDTCmd.h"
#include "tests/support/DelayedMessages.h"
#include "tests/support/Tables.h"
#include "tests/support/UserTest.h"

// The table T1, which drives Width and Count and has a free column, Label.
class EditionTest : public UserTest {
 protected:
  static constexpr const char* kCatalog = "YORModifyDTDialog";

  DialogDriver Edit(const Answering& = Answering()) {
    return dialog = user.Do([this] { new YORModifyDTCmd(table); });
  }

  // Another table takes the place of T1.
  void UseTable(const std::filesystem::path& file, const std::vector<TestParameter>& associated) {
    table->Remove();
    table = TestTable(part, "T2", file, associated);
  }

  ListDriver Rows() const { return dialog.List("ConfigurationsMultilist"); }

  TestParameter width = part.AddLength("Width", "1mm");
  TestParameter count = part.AddInteger("Count");
  TestTable table{part, "T1", folder.Write("t.txt", kThreeRows), {width, count}};
  DialogDriver dialog{nullptr};
};
