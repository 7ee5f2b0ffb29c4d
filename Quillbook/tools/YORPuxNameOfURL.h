#pragma once

#include "Quillbook/host/features/UserInfo.h"
#include "Quillbook/host/toolkit.h"

// Asks for the name and the address of a URL. Its father hears OK, Cancel and close, and destroys it.
class YORPuxNameOfURL : public YORDlgDialog {
  YOR_RESOURCES(YORPuxNameOfURL, YORDlgDialog)
  YORPuxNameOfURL();

  void Build();

  YORUserURL GetURL() const { return {.address = address_->GetText(), .name = name_->GetText()}; }
  void SetURL(const YORUserURL& url);

 private:
  void OnBrowse();

  YORDlgEditor* name_ = nullptr;
  YORDlgEditor* address_ = nullptr;
};
