#pragma once

#include <vector>

#include "Quillbook/core/YORVudRememberSizePositionDlg.h"
#include "Quillbook/host/frame/DelayedMessages.h"
#include "Quillbook/host/toolkit.h"

// Shows the host's delayed messages: in boxes those that are marked so, the others in a list.
// The host makes it. It builds and shows itself, and goes when it is closed, has nothing to list or loses its command.
class YORVudDelayedInfosDlg : public YORVudRememberSizePositionDlg {
  YOR_CLASS(YORVudDelayedInfosDlg, YORVudRememberSizePositionDlg)
  YOR_RESOURCES(YORVudDelayedInfosDlg, YORVudRememberSizePositionDlg)
  explicit YORVudDelayedInfosDlg(YORDialog* father = YORMainWindow());
  ~YORVudDelayedInfosDlg() override;

  void Build() override;

 protected:
  virtual void OnClose() { RequestDelayedDestruction(); }
  virtual void OnMessageSelect();

 private:
  void OnNewMessage() { Fill(); }
  void OnCommandKilled();

  void Fill();
  void ShowPopups() const;
  void ListMessages(const std::vector<int>& positions);

  // The positions, in the command's lists, of the messages that have a line.
  std::vector<int> ListedMessages() const;

  // The messages are read in place, so there are none once it is null.
  YORWeak<YORDelayedMsgCmd> command_;
  YORDlgMultiList* list_ = nullptr;
  YORDlgEditor* editor_ = nullptr;
};

// The same panel, as a child of the application's document.
class YORVudDelayedInfosDlg2 : public YORVudDelayedInfosDlg {
  YOR_CLASS(YORVudDelayedInfosDlg2, YORVudDelayedInfosDlg)
  YOR_RESOURCES(YORVudDelayedInfosDlg2, YORVudDelayedInfosDlg)
  YORVudDelayedInfosDlg2();
  explicit YORVudDelayedInfosDlg2(YORDialog* father) : YORVudDelayedInfosDlg(father) {}
};
