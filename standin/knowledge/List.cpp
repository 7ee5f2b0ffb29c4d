// What a parameter of the list type answers besides. Its members are its value, and are saved as that.
#include "Quillbook/host/knowledge/List.h"

#include <algorithm>

#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/host/component/LastError.h"
#include "Quillbook/host/knowledge/Relation.h"
#include "Quillbook/host/text/Catalog.h"
#include "standin/knowledge/Parameter.h"

namespace standin {
namespace {

constexpr YORMsgCatalog kTexts("Lists");
constexpr const char* kNamingState = "NamingState";  // absent for a list of the user's

class List : public YORIList {
 public:
  int GetSize() const override { return Items().Size(); }

  YORISpecObject_var GetMember(int position) const override {
    return Items().HasPosition(position) ? Items()[position].AsObject() : nullptr;
  }

  HRESULT CheckInsertion(const YORISpecObject_var& member) const override {
    const Feature* feature = Feature::Of(member);
    if (feature == &Self()) return Refuse("HoldsItself");
    if (!feature || feature->IsRemoved() || feature->IsVolatile()) return Refuse("NoFeature");
    return CheckChange({});
  }

  HRESULT InsertMembers(int position, const YORListValYORISpecObject_var& members) override {
    if (position == kAtEnd) position = GetSize() + 1;
    if (position < 1 || position > GetSize() + 1) return Refuse("NoSuchPosition");
    for (const YORISpecObject_var& member : members) {
      if (const HRESULT code = CheckInsertion(member); FAILED(code)) return code;
    }

    YORRymValue::List items = Items();
    for (const YORBaseUnknown_var member : members) items.Append(YORRymValue(member));
    std::rotate(items.begin() + (position - 1), items.end() - members.Size(), items.end());
    return Store(std::move(items));
  }

  HRESULT RemoveMembers(const std::vector<int>& positions) override {
    if (const HRESULT code = CheckChange(positions); FAILED(code)) return code;
    std::vector<bool> goes(GetSize() + 1);
    for (const int position : positions) goes[position] = true;

    YORRymValue::List kept;
    for (int position = 1; position <= GetSize(); ++position) {
      if (!goes[position]) kept.Append(Items()[position]);
    }
    return Store(std::move(kept));
  }

  HRESULT ExchangeMembers(const std::vector<Exchange>& inTurn) override {
    YORRymValue::List items = Items();
    for (const auto& [first, second] : inTurn) {
      if (const HRESULT code = CheckChange({first, second}); FAILED(code)) return code;
      std::swap(items[first], items[second]);
    }
    return Store(std::move(items));
  }

  void Refresh() override {
    Self().SignalChange();
    Self().Redraw();
  }

 private:
  Parameter& Self() const { return *YORQuery<Parameter>(this); }
  const YORRymValue::List& Items() const { return Self().Value().AsList(); }

  HRESULT Refuse(std::string_view key) const { return YORGetReturn(kTexts(key, Self().Name())); }

  HRESULT CheckChange(const std::vector<int>& positions) const {
    if (Self().IsRemoved()) return Refuse("Removed");
    if (Self().IsReadOnly() && Self().Father()) return Refuse("ReadOnly");
    const auto exists = [this](int position) { return Items().HasPosition(position); };
    return std::ranges::all_of(positions, exists) ? S_OK : Refuse("NoSuchPosition");
  }

  HRESULT Store(YORRymValue::List items) {
    Self().Store(YORRymValue(std::move(items)));
    return S_OK;
  }
};

class ListNaming : public YORIRymNaming {
 public:
  YORUnicodeString Name() const override { return Self().Name(); }
  bool Rename(const YORUnicodeString& name) override { return !name.IsEmpty() && Self().Rename(name); }
  YORUnicodeString GetComment() const override { return Self().GetComment(); }
  void SetComment(const YORUnicodeString& comment) override { Self().SetComment(comment); }

  State GetState() const override {
    return Self().HasAttribute(kNamingState) ? static_cast<State>(Self().GetInteger(kNamingState)) : State::User;
  }

  void SetState(State state) override {
    if (state == State::User) return Self().RemoveAttribute(kNamingState);
    Self().SetInteger(kNamingState, static_cast<int>(state));
  }

 private:
  Parameter& Self() const { return *YORQuery<Parameter>(this); }
};

}  // namespace

YOR_REGISTER_CLASS(List, CodeExtension, YORBaseUnknown, "ListType");
YOR_REGISTER_TIE(List, YORIList);

YOR_REGISTER_CLASS(ListNaming, CodeExtension, YORBaseUnknown, "ListType");
YOR_REGISTER_TIE(ListNaming, YORIRymNaming);

}  // namespace standin

YORIList_var YORDovListFactory::CreateList(const YORIContainer_var& factory, const YORUnicodeString& name) {
  const YORIRymParm_var list = YORIRymParmFactory_var(factory)->CreateParameter(YORParmDictionary::ListType(), name);
  list->SetUserAccessMode(YORIRymParm::UserAccessMode::User);
  return list;
}

void YORVudListServices::FillCollectionFromList(const YORIList_var& list, YORListValYORBaseUnknown_var& collection) {
  for (int position = 1; position <= list->GetSize(); ++position) {
    if (const YORISpecObject_var member = list->GetMember(position)) collection.Append(member);
  }
}
