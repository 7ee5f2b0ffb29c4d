#pragma once

#include "Quillbook/host/frame/ApplicationFrame.h"

class YORSettingRepository;

// A dialog that comes back where the user last left it, and that can stick to a side of its father.
// The placement is kept under the dialog's name.
class YORVudRememberSizePositionDlg : public YORFrmDialog {
  YOR_CLASS(YORVudRememberSizePositionDlg, YORFrmDialog)
  enum class Snapping { None = 0, ToFather = 1 };

  YORVudRememberSizePositionDlg(YORDialog* father, YORString name, YORDlgStyle style = 0,
                                Snapping snapping = Snapping::None);

  // An override calls it before it builds its widgets.
  void Build() override;

  // The child follows this dialog for as long as it sticks to it.
  void AddChildToNotify(YORVudRememberSizePositionDlg* child) { childToNotify_ = child; }

 protected:
  void OnResizeNotification(YORCommand* sender, YORNotification* notification, void* data);
  void OnVisibility();

 private:
  // Where the last snap has left the dialog.
  struct Contact {
    bool rightOfFather = false;
    bool leftOfFather = false;
    bool topAligned = false;
    bool bottomAligned = false;

    bool IsBesideFather() const { return rightOfFather || leftOfFather; }
  };

  bool RestorePlacement(const YORSettingRepository& preferences);
  void SavePlacement(YORSettingRepository& preferences) const;
  void SnapToFather(const YORNotification& notification);
  DRECT SnapAfterMove(DRECT own, const DRECT& father);
  DRECT SnapAfterResize(DRECT own, const DRECT& father);
  void Follow(const DRECT& father);

  Snapping snapping_;
  YORWeak<YORVudRememberSizePositionDlg> childToNotify_;
  Contact contact_;
  bool wasShown_ = false;
};
