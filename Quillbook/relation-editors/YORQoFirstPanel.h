#pragma once

#include "Quillbook/host/frame/ApplicationFrame.h"
#include "Quillbook/host/knowledge/Publisher.h"
#include "Quillbook/host/toolkit.h"

// Asks for the name, the comment and the destination of a new relation, before its editor opens.
// The destination is a list of one line; a pick replaces it only while that line is selected.
class YORQoFirstPanel : public YORFrmDialog {
  YOR_CLASS(YORQoFirstPanel, YORFrmDialog)
  YOR_RESOURCES(YORQoFirstPanel, YORFrmDialog)
  static constexpr const char* kOptimizations = "Optimizations";

  // The kind is as for YORPuxServices::ComputeCreationComment. It resets the editor context's root.
  explicit YORQoFirstPanel(YORString kind);

  // Without a kind or a root.
  YORQoFirstPanel();

  // Builds the panel. The destination is the optimization set for kOptimizations, and otherwise the relation set,
  // which is made when there is none.
  void Creation(const YORUnicodeString& destination = {});

  // Empty while it is the proposed one, which the relation's factory gives anyway.
  YORUnicodeString GetFieldName() const;
  YORUnicodeString GetFieldComment() const { return commentField_->GetText(); }

  // Lines count from 0. YORNoLine and the line after the last append; any other that does not exist is E_FAIL.
  YORUnicodeString GetDestination(int line) const { return destinationList_->GetLine(line); }
  HRESULT SetDestination(const YORUnicodeString& text, int line);

  // True when the publisher has become the destination that is shown.
  bool PublisherSelection(const YORIParmPublisher_var& publisher);

 private:
  static constexpr YORMsgCatalog kTexts{"YORQoFirstPanel"};

  void CreateWidgets();
  void ShowDefaultDestination(const YORUnicodeString& destination);
  void ShowDefaultTexts();
  void DoOk(YORCommand* sender, YORNotification* notification, void* data);
  void OnEditorFocus() { destinationList_->ClearSelect(); }

  YORString kind_;
  YORIParmPublisher_var root_;
  YORUnicodeString defaultName_;

  YORDlgLabel* nameLabel_ = nullptr;
  YORDlgEditor* nameField_ = nullptr;
  YORDlgEditor* commentField_ = nullptr;
  YORDlgSelectorList* destinationList_ = nullptr;
};
