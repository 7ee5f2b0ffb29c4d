#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Quillbook/core/YORVudAddressIndex.h"
#include "Quillbook/host/knowledge/Parameter.h"
#include "Quillbook/host/knowledge/Signature.h"
#include "Quillbook/host/toolkit.h"

class YORModifyParamFrame;

// The kind of body being written. A function is offered when its usage mask holds every bit of it.
enum class WizardEditionContext : std::uint16_t {
  Formula = YORRymUsage::kFormula,
  Rule = YORRymUsage::kRule,
  Check = YORRymUsage::kCheck,
  Action = YORRymUsage::kAction,
  SetOfEquations = YORRymUsage::kEquations,
};

YOR_NOTIFICATION(YORParameterSelectNotification);

// The dictionary beside an editor's text: categories, a type filter for the parameters, and the members of the chosen
// category. The constructor builds it.
class YORVudWizard : public YORDlgFrame {
  YOR_CLASS(YORVudWizard, YORDlgFrame)
  YOR_RESOURCES(YORVudWizard, YORDlgFrame)
  YORVudWizard(YORDialog* father, WizardEditionContext context);

  // Offers the parameters among these objects, and shows their category.
  void FillTypeListDependingOnPublisher(const YORListValYORBaseUnknown_var& objects);

  // Among all that were ever offered, by the name under which each was first listed; or null.
  YORIRymParm_var GetParameterFromName(const YORUnicodeString& name) const;

  // Goes to the father on a double click, which then asks for the text to insert.
  YORNotification* GetParameterSelectNotification() { return &selectNotification_; }
  YORUnicodeString GetSelectedParameter() const { return selectedText_; }

  // Selects its line, if it is shown, as the user would.
  void HighlightParameter(const YORIRymParm_var& parameter);

  // Below the lists there is either a value frame or, in an older host, a help field. Each of these sets its own.
  void ChangeParm(const YORIRymParm_var& parameter);
  void SetHelpText(const YORUnicodeString& text);

 protected:
  static constexpr YORMsgCatalog kTexts{"YORVudWizard"};
  static constexpr const char* kKeywordsCategory = "YORVudWizard.category_list.Line4";

  virtual void FillKeywordsList();
  virtual void FillOperatorsList();
  virtual void OnSelectCategoryNotification(YORCommand* sender, YORNotification* notification, void* data);
  virtual bool Validate(const YORIRymSignature_var& signature) const;

  static void Fill(const YORListValYORUnicodeString& lines, YORDlgSelectorList* list);
  bool AuMoinsUneSignatureEstValide(const YORListVal<YORIRymSignature_var>& signatures) const;

  // The key names the catalog that has the long helps of the category's members. Lines count from 0.
  void InsertCategory(int line, const YORUnicodeString& title, const YORUnicodeString& key = {});

  YORDlgSelectorList* memberList_ = nullptr;

 private:
  struct KnownParameter {
    YORIRymParm_var parameter;
    YORBaseUnknown_var entry;  // the parameter, or the feature that it stands for, which is entered as that feature
    YORUnicodeString name;
    int filter;  // among the offer's filter names
    bool isPublication;
  };
  struct Offer;
  using ParameterTest = std::function<bool(const KnownParameter&)>;

  void Build();
  void BuildValueField();
  void FillCategoryList();
  void FillTypeList();
  void FillFunctionsList(const YORUnicodeString& package);
  std::shared_ptr<const Offer> WorkOutOffer(const YORListValYORBaseUnknown_var& objects, std::int64_t changes) const;
  const std::vector<KnownParameter>& Known() const;
  YORIRymParm_var ShownParameterAt(int line) const;  // null where there is none
  ParameterTest TestOfFilter(const YORUnicodeString& filter) const;
  YORUnicodeString SelectedCategoryKey() const;

  void OnSelectTypeNotification();
  void OnFocusParameterNotification();
  void OnSelectParameterNotification();
  void ShowParameter(const YORIRymParm_var& parameter);
  YORUnicodeString LongHelpTopic() const;
  void UpdateLongHelpId(const YORUnicodeString& topic);

  YORDlgSelectorList* categoryList_ = nullptr;
  YORDlgSelectorList* typeFilterList_ = nullptr;
  YORDlgFrame* typeFrame_ = nullptr;
  YORDlgLabel* membersLabel_ = nullptr;
  YORDlgEditor* helpField_ = nullptr;
  YORModifyParamFrame* valueFrame_ = nullptr;

  YORListValYORUnicodeString categoryKeys_;  // parallel to the category lines

  // One of these is parallel to the member lines, unless they are mere words.
  std::vector<int> shownParameters_;  // among the known parameters of the last offer
  YORListVal<YORIRymSignature_var> shownFunctions_;

  // Every offer made, each once, in order. A parameter keeps the name under which it was first offered for the
  // wizard's life; while no feature has changed since the first offer, every name is still the one first given.
  std::vector<std::shared_ptr<const Offer>> offers_;
  std::shared_ptr<const Offer> offer_;  // the last
  std::int64_t namesChanges_ = 0;       // the change count under which all the names offered were worked out
  bool namesMixed_ = false;             // or some were worked out before a change
  // The index by name is made up to date only when asked, as most editors never ask.
  mutable std::unordered_map<std::u32string_view, const KnownParameter*> entryByName_;  // the first of each name
  mutable std::size_t offersIndexed_ = 0;

  YORParameterSelectNotification selectNotification_;
  YORUnicodeString selectedText_;
  YORIParmPublisher_var root_;
  WizardEditionContext context_;
};
