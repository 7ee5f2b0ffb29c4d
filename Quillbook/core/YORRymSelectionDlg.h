#pragma once

#include "Quillbook/core/YORVudRememberSizePositionDlg.h"
#include "Quillbook/host/knowledge/Parameter.h"

// The dialog of a YORRymSelectionCmd, which hands it what the user picks. A dialog overrides the picks that it wants.
class YORRymSelectionDlg : public YORVudRememberSizePositionDlg {
  YOR_CLASS(YORRymSelectionDlg, YORVudRememberSizePositionDlg)
  YORRymSelectionDlg(YORDialog* father, YORString name, YORDlgStyle style = 0)
      : YORVudRememberSizePositionDlg(father, std::move(name), style) {}

  virtual void OnLiteralSelection(const YORIRymParm_var&) {}
  virtual void OnLiteralSelectionForFilter(const YORIRymParm_var&) {}

  // Collects the parameters that the publisher offers in `publisherParameters_`.
  virtual void OnPublisherSelection(const YORIParmPublisher_var& publisher);

  // The parameter stands for the feature.
  virtual void OnFeatureSelection(const YORIRymParm_var&) {}

  virtual int GetMode() const { return 0; }

  // An incremental dialog is offered only a publisher's own parameters and constraints, not those further down.
  virtual bool IsIncremental() const { return false; }

  // The product whose publications are offered with a publisher's parameters.
  virtual void SetPublicationOrigin(const YORBaseUnknown_var& origin) { publicationOrigin_ = origin; }

 protected:
  YORListValYORBaseUnknown_var publisherParameters_;
  YORBaseUnknown_var publicationOrigin_;
};
