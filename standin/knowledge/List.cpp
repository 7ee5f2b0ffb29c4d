// What a parameter of the list type answers besides. Its members are its value, and are saved as that.
#include "Quillbook/host/knowledge/List.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <ranges>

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
    const YORRymValue::List& items = Items();
    return items.HasPosition(position) ? items[position].AsObject() : nullptr;
  }

  HRESULT CheckInsertion(const YORISpecObject_var& member) const override {
    if (const HRESULT code = CheckMember(member); FAILED(code)) return code;
    return CheckChange({});
  }

  HRESULT InsertMembers(int position, const YORListValYORISpecObject_var& members) override {
    if (position == kAtEnd) position = GetSize() + 1;
    if (position < 1 || position > GetSize() + 1) return Refuse("NoSuchPosition");
    if (members.IsEmpty()) return Store(Items());
    if (const HRESULT code = CheckInsertions(members); FAILED(code)) return code;

    YORRymValue::List items;
    items.Reserve(members.Size());
    for (const YORBaseUnknown_var member : members) items.Append(YORRymValue(member));
    std::vector<int> positions(members.size());
    std::iota(positions.begin(), positions.end(), position);
    PutIn(Self(), positions, std::move(items));
    return S_OK;
  }

  HRESULT RemoveMembers(const std::vector<int>& positions) override {
    if (const HRESULT code = CheckChange(positions); FAILED(code)) return code;
    if (positions.empty()) return Store(Items());
    // Those who remove what they show give the positions in order, which then need no copy.
    if (IsAscending(positions)) {
      TakeOut(Self(), positions);
    } else {
      TakeOut(Self(), AscendingAndDistinct(positions));
    }
    return S_OK;
  }

  HRESULT ExchangeMembers(const std::vector<Exchange>& inTurn) override {
    if (inTurn.empty()) return Store(Items());
    const std::vector<int> touched = TouchedPositions(inTurn);
    if (const HRESULT code = CheckChange(touched); FAILED(code)) return code;
    if (!ChangesOrder(Items(), inTurn, touched)) return Store(Items());
    Reorder(Self(), inTurn);
    return S_OK;
  }

  void Refresh() override {
    Self().SignalChange();
    Self().Redraw();
  }

 private:
  Parameter& Self() const { return *YORQuery<Parameter>(this); }
  const YORRymValue::List& Items() const { return Self().Value().AsList(); }

  HRESULT Refuse(std::string_view key) const { return YORGetReturn(kTexts(key, Self().Name())); }

  HRESULT CheckMember(const YORISpecObject_var& member) const {
    const Feature* feature = Feature::Of(member);
    if (feature == &Self()) return Refuse("HoldsItself");
    if (!feature || feature->IsRemoved() || feature->IsVolatile()) return Refuse("NoFeature");
    return S_OK;
  }

  // As CheckInsertion of each in turn, which would refuse them all at the first for what the list itself forbids.
  HRESULT CheckInsertions(const YORListValYORISpecObject_var& members) const {
    if (const HRESULT code = CheckInsertion(members.First()); FAILED(code)) return code;
    for (const YORISpecObject_var& member : members | std::views::drop(1)) {
      if (const HRESULT code = CheckMember(member); FAILED(code)) return code;
    }
    return S_OK;
  }

  HRESULT CheckChange(const std::vector<int>& positions) const {
    const Parameter& self = Self();
    if (self.IsRemoved()) return Refuse("Removed");
    if (self.IsReadOnly() && self.Father()) return Refuse("ReadOnly");
    const auto exists = [&items = self.Value().AsList()](int position) { return items.HasPosition(position); };
    return std::ranges::all_of(positions, exists) ? S_OK : Refuse("NoSuchPosition");
  }

  static bool IsAscending(const std::vector<int>& positions) {
    return std::ranges::adjacent_find(positions, std::ranges::greater_equal()) == positions.end();
  }

  static std::vector<int> AscendingAndDistinct(std::vector<int> positions) {
    std::ranges::sort(positions);
    positions.erase(std::ranges::unique(positions).begin(), positions.end());
    return positions;
  }

  HRESULT Store(YORRymValue::List items) {
    Self().Store(YORRymValue(std::move(items)));
    return S_OK;
  }

  // The changes in place. Each takes itself back with another, so that what an undo keeps grows with the members
  // that came or went, not with the list.

  // The items take the positions given, ascending, of the list that they make.
  static void PutIn(Parameter& list, const std::vector<int>& positions, YORRymValue::List items) {
    const auto change = [&](YORRymValue::List& members) {
      int from = members.Size();
      for (int count = 0; count < items.Size(); ++count) members.Append({});
      // From the end, each member that stays moves down once; those before the first new one stay where they are.
      for (int next = items.Size(), position = members.Size(); next > 0; --position) {
        if (positions[next - 1] == position) {
          members[position] = std::move(items[next--]);
        } else {
          members[position] = std::move(members[from--]);
        }
      }
    };
    list.ChangeList(items, {}, change,
                    [keptAlive = Parameter_var(&list), positions] { TakeOut(*keptAlive, positions); });
  }

  // The positions are ascending and distinct.
  static void TakeOut(Parameter& list, const std::vector<int>& positions) {
    // The members that go move into what takes the removal back, in the one pass that closes the gaps, which thus
    // copies no handle.
    const auto going = std::make_shared<YORRymValue::List>();
    going->Reserve(static_cast<int>(positions.size()));
    const auto change = [&](YORRymValue::List& members) {
      auto next = positions.begin();
      int kept = 0;
      for (int position = 1; position <= members.Size(); ++position) {
        if (next != positions.end() && *next == position) {
          going->Append(std::move(members[position]));
          ++next;
        } else if (++kept != position) {
          members[kept] = std::move(members[position]);
        }
      }
      while (members.Size() > kept) members.RemovePosition(members.Size());
    };
    list.ChangeList({}, *going, change,
                    [keptAlive = Parameter_var(&list), positions, going] { PutIn(*keptAlive, positions, *going); });
  }

  static void Reorder(Parameter& list, const std::vector<Exchange>& inTurn) {
    const auto change = [&](YORRymValue::List& members) {
      for (const auto& [first, second] : inTurn) swap(members[first], members[second]);
    };
    std::vector<Exchange> back(inTurn.rbegin(), inTurn.rend());
    list.ChangeList({}, {}, change, [keptAlive = Parameter_var(&list), back] { Reorder(*keptAlive, back); });
  }

  // Ascending and distinct. Rows that move run up or down the list, and then their positions come in order, taken
  // from the end where they run down, and need no sorting.
  static std::vector<int> TouchedPositions(const std::vector<Exchange>& inTurn) {
    std::vector<int> touched;
    touched.reserve(inTurn.size() * 2);
    const auto add = [&touched](const Exchange& exchange) {
      const auto [lower, upper] = std::minmax(exchange.first, exchange.second);
      touched.push_back(lower);
      touched.push_back(upper);
    };
    if (inTurn.front().first > inTurn.back().first) {
      std::for_each(inTurn.rbegin(), inTurn.rend(), add);
    } else {
      std::ranges::for_each(inTurn, add);
    }
    if (!std::ranges::is_sorted(touched)) std::ranges::sort(touched);
    touched.erase(std::ranges::unique(touched).begin(), touched.end());
    return touched;
  }

  // Whether the exchanges leave some position with another member than it has. Each position from the first touched to
  // the last is followed to the one whose member it gets, in a table by position, which is no longer than the list and
  // needs no search for each exchange.
  static bool ChangesOrder(const YORRymValue::List& members, const std::vector<Exchange>& inTurn,
                           const std::vector<int>& touched) {
    const int lowest = touched.front();
    std::vector<int> cameFrom(touched.back() - lowest + 1);
    std::iota(cameFrom.begin(), cameFrom.end(), lowest);
    for (const auto& [first, second] : inTurn) std::swap(cameFrom[first - lowest], cameFrom[second - lowest]);
    return std::ranges::any_of(
        touched, [&](int position) { return !(members[position] == members[cameFrom[position - lowest]]); });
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
  const int size = list->GetSize();
  collection.Reserve(collection.Size() + size);
  for (int position = 1; position <= size; ++position) {
    if (YORISpecObject_var member = list->GetMember(position)) collection.Append(std::move(member));
  }
}
