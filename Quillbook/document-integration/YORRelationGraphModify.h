// The decorations of relations: the icon tells the kind, and the mask the state.
#pragma once

#include "Quillbook/document-integration/YORRymGraphModify.h"

// The base of those whose relations have a body.
class YORRelationGraphModify : public YORRymGraphModify {
 public:
  struct Look {
    const char* pixmap;
    Underline underline;
    std::span<const YORNodeStatus::Rule> rules;
  };

 protected:
  // Answers the relation; null, with a bare node, for any other object.
  YORBaseUnknown_var Decorate(YORNavigInstance* instance, const Look& look);
};

class YORRelExpFctGraphModify : public YORRelationGraphModify {
 public:
  void UpdateElem(YORNavigInstance* instance) override;
};

class YORRelExpPgGraphModify : public YORRelationGraphModify {
 public:
  void UpdateElem(YORNavigInstance* instance) override;
};

class YORRelExpEquGraphModify : public YORRelationGraphModify {
 public:
  void UpdateElem(YORNavigInstance* instance) override;
};

class YORRymLawGraphModify : public YORRelationGraphModify {
 public:
  void UpdateElem(YORNavigInstance* instance) override;
};

class YORRymCntSatisfactionGraphModify : public YORRelationGraphModify {
 public:
  void UpdateElem(YORNavigInstance* instance) override;
};

// A green or a red light. Drawing it evaluates the check, without its message.
class YORRelExpCtrGraphModify : public YORRymGraphModify {
 public:
  void UpdateElem(YORNavigInstance* instance) override;
};

class YORExpGraphModify : public YORRymGraphModify {
 public:
  void UpdateElem(YORNavigInstance* instance) override;
};

class YORRymCntSatisfactionIcon : public YORIIcon {
 public:
  YORString GetIconName() const override;
};
