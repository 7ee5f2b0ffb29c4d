#pragma once

#include "Quillbook/host/knowledge/Parser.h"
#include "tests/support/DelayedMessages.h"
#include "tests/support/UserTest.h"

class RelationEditorTest : public UserTest {
 protected:
  static constexpr const char* kText = "text_editor";

  // The answer that an editor needs to Cancel once its text has changed.
  static Reply Discarding() { return Asked("YORVudEditorDlg", "EditorClosedContainsModificationsMsg", Yes); }
  static Reply Warned(const std::string& key) { return Told("YORVudRelationEditorCmd", key); }

  static bool IsAvailable(const char* header) { return YORCommandHeader::GetHeaderFromList(header)->IsAvailable(); }

  // The path of an object of a part, below that part's instance.
  static YORPathElement In(const TestFeature& instance, const YORIBuildPath_var& object) {
    return object->BuildPath(instance->BuildPath());
  }

  YORIPrtPart_var Part() const { return part; }

  TestParameter width = part.AddLength("Width", "10mm");
  TestParameter height = part.AddLength("Height");
  TestFeature relations = part.RelationSet();
};
