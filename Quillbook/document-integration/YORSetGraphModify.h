// The decorations of the four kinds of sets.
#pragma once

#include "Quillbook/document-integration/YORRymGraphModify.h"

// Opening is limited to one level unless RYM_QTW_TREE is defined.
class YORParamSetGraphModify : public YORRymGraphModify {
 public:
  void UpdateElem(YORNavigInstance* instance) override;
};

class YORRelSetGraphModify : public YORRymGraphModify {
 public:
  void UpdateElem(YORNavigInstance* instance) override;
};

// The only one of the four that neither limits opening nor calls ManageNodeDecoration.
class YORMacrosSetGraphModify : public YORRymGraphModify {
 public:
  void UpdateElem(YORNavigInstance* instance) override;
};

class YOROptSetGraphModify : public YORRymGraphModify {
 public:
  void UpdateElem(YORNavigInstance* instance) override;
};
