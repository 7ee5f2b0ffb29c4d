/*
 * Exercises how objects answer for interfaces, either through their own C++ class or through
 * extensions bound to types that are named at run time, and how event callbacks behave while they
 * are added, removed and dispatched. Small implementations return sounds and numbers that show
 * which of them answered, and the registrations bind them to type names such as Dog and Herd. The
 * Components constructor declares the inheritance between those names before each of its tests.
 * The Events tests share a publisher, a listener and a string that records the order of calls.
 */
#include "Quillbook/host/component.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "standin/component/Dictionary.h"
#include "tests/support/HostTest.h"

YOR_HANDLE(ISound);
class ISound : public virtual YORBaseUnknown {
  YOR_INTERFACE(ISound)
  virtual std::string Sound() = 0;
};

YOR_HANDLE(IFetch);
class IFetch : public virtual YORBaseUnknown {
  YOR_INTERFACE(IFetch)
  int fetched = 0;
};

// Marks that one object keeps, each in an extension of its own.
YOR_HANDLE(IFirstMark);
class IFirstMark : public virtual YORBaseUnknown {
  YOR_INTERFACE(IFirstMark)
  int mark = 0;
};

YOR_HANDLE(ISecondMark);
class ISecondMark : public virtual YORBaseUnknown {
  YOR_INTERFACE(ISecondMark)
  int mark = 0;
};

// An extension that, as it goes, asks whether a weak pointer to it would still reach it.
YOR_HANDLE(IWatch);
class IWatch : public virtual YORBaseUnknown {
  YOR_INTERFACE(IWatch)
};

YOR_HANDLE(IThirdMark);
class IThirdMark : public virtual YORBaseUnknown {
  YOR_INTERFACE(IThirdMark)
  int mark = 0;
};

namespace {

struct Animal : virtual YORBaseUnknown {
  // The type is looked up by name and returned from GetMetaObject, so one C++ class can stand for
  // a Pig, a Dog or a Stone and get its extensions by that name.
  explicit Animal(std::string_view lateType) : type(fct_FindMetaObject(lateType)) {}
  const YORMetaClass& GetMetaObject() const override { return type; }

  const YORMetaClass& type;
  bool awake = true;
};

struct Grunt : ISound {
  std::string Sound() override { return "grunt"; }
};

struct Bark : ISound, IFetch {
  std::string Sound() override { return "bark"; }
};

// The result of the query is dereferenced unchecked, so an object that this condition is asked
// about has to be an Animal.
int IsAwake(YORBaseUnknown* object, const IID&) { return YORQuery<Animal>(object)->awake; }

// Its late type gives it a sound, which it keeps to itself while it sleeps.
struct Seal : Animal {
  Seal() : Animal("Seal") {}
  // Compares addresses, not contents, so it relies on ISound::Id() giving the same object each
  // time. Any other interface is left to the usual lookup, even while the seal sleeps.
  bool Declines(const IID& id) const override { return &id == &ISound::Id() && !awake; }
};

// The constant is there for its initializer, which announces during static initialization that
// ISound is an interface an object may decline.
const bool kSealsDecline = YORBaseUnknown::MayDecline({&ISound::Id()});

struct Watch : IWatch {
  // The result goes to a static member because the extension is gone by the time the test reads
  // it. The optional keeps "the destructor has not run" apart from "it ran and was not reached".
  ~Watch() override { reachedAsItWent = YORWeak<Watch>(this) != nullptr; }
  static inline std::optional<bool> reachedAsItWent;
};

// A class of a layout of its own for each number, which it has fetched.
template <int N>
struct Fetcher : IFetch {
  Fetcher() { fetched = N; }
  std::array<char, N> padding{};  // moves the shared base, and with it the place of IFetch within the object
};

template <int... N>
std::vector<YORBaseUnknown_var> Fetchers(std::integer_sequence<int, N...>) {
  // Expands to one object per number, each of another class. With 0 to 23 passed in, N + 1 gives 1
  // to 24, which leaves out 0, the value that an untouched fetched would have.
  return {YORMake<Fetcher<N + 1>>()...};
}

struct FirstMark : IFirstMark {};
struct SecondMark : ISecondMark {};
struct ThirdMark : IThirdMark {};

}  // namespace

YOR_REGISTER_CLASS(FirstMark, DataExtension, YORBaseUnknown, "Herd");
YOR_REGISTER_TIE(FirstMark, IFirstMark);
YOR_REGISTER_CLASS(SecondMark, DataExtension, YORBaseUnknown, "Herd");
YOR_REGISTER_TIE(SecondMark, ISecondMark);
YOR_REGISTER_CLASS(ThirdMark, DataExtension, YORBaseUnknown, "Herd");
YOR_REGISTER_TIE(ThirdMark, IThirdMark);

YOR_REGISTER_CLASS(Watch, DataExtension, YORBaseUnknown, "Owl");
YOR_REGISTER_TIE(Watch, IWatch);

YOR_REGISTER_CLASS(Grunt, CodeExtension, YORBaseUnknown, "Animal");
YOR_REGISTER_TIE(Grunt, ISound);
// Bound to two unrelated names: Puppy gets it through Dog, while Seal has no base declared here
// and gets it directly.
YOR_REGISTER_CLASS(Bark, DataExtension, YORBaseUnknown, "Dog", "Seal");
YOR_REGISTER_TIE(Bark, ISound);
YOR_REGISTER_TIE(Bark, IFetch);
// Covers IFetch on Dog and what derives from it. A sleeping dog therefore still has its ISound,
// and a Seal's IFetch does not depend on being awake.
YOR_REGISTER_CONDITION("Dog", IFetch, IsAwake);

namespace {

struct Components : testing::Test {
  Components() {
    // Puppy is placed under Dog before Dog itself gets its base, so a chain may be declared from
    // either end.
    standin::DeclareLateType("Puppy", "Dog");
    standin::DeclareLateType("Dog", "Animal");
    standin::DeclareLateType("Pig", "Animal");
  }
};

TEST_F(Components, LateTypesInheritBindingsAndTheNearestWins) {
  // Pig has no binding of its own and falls back to Animal's Grunt. Puppy meets Dog's Bark before
  // it would come to Animal. The seal here is a plain Animal, so Seal::Declines plays no part.
  for (const auto& [type, sound] : {std::pair{"Pig", "grunt"}, {"Dog", "bark"}, {"Puppy", "bark"}, {"Seal", "bark"}}) {
    EXPECT_EQ(ISound_var(YORMake<Animal>(type))->Sound(), sound) << type;
  }
  EXPECT_FALSE(YORMake<Animal>("Stone").Answers<ISound>());
}

TEST_F(Components, ConditionIsAskedAtEveryQueryAndTheExtensionLasts) {
  const auto puppy = YORMake<Animal>("Puppy");
  IFetch_var(puppy)->fetched = 3;

  puppy->awake = false;
  // The query starts from the ISound handle, which a sleeping dog still gives, so the condition
  // must hold for the object behind an extension too. The 3 read back below shows that a refused
  // query leaves the extension and its state in place.
  EXPECT_FALSE(IFetch_var(ISound_var(puppy)));
  puppy->awake = true;
  EXPECT_EQ(IFetch_var(puppy)->fetched, 3);
}

TEST_F(Components, EachOfManyExtensionsKeepsItsState) {
  const auto cow = YORMake<Animal>("Herd");
  IFirstMark_var(cow)->mark = 1;
  ISecondMark_var(cow)->mark = 2;
  IThirdMark_var(cow)->mark = 3;
  // Gives each mark its own decimal place: 1 + 10 * 2 + 100 * 3 = 321. A handle that reached the
  // wrong extension would change a digit.
  EXPECT_EQ(IFirstMark_var(cow)->mark + 10 * ISecondMark_var(cow)->mark + 100 * IThirdMark_var(cow)->mark, 321);
}

// Objects of several layouts in turn, each answering in its own way: by its class, by an extension, or not at all.
TEST_F(Components, AnswersStayTheSameAcrossLayoutsInTurn) {
  const std::vector<YORBaseUnknown_var> objects{YORMake<Bark>(), YORMake<Animal>("Pig"), YORMake<Animal>("Stone"),
                                                YORMake<Animal>("Seal")};
  std::string heard;
  // One round gives "bark", "grunt", "-", "bark". The repeats would show an answer found for one
  // object being wrongly reused for the next.
  for (int round = 0; round < 3; ++round) {
    for (const YORBaseUnknown_var& object : objects)
      heard += object.Answers<ISound>() ? ISound_var(object)->Sound() : "-";
  }
  EXPECT_EQ(heard, "barkgrunt-barkbarkgrunt-barkbarkgrunt-bark");
}

TEST_F(Components, ManyLayoutsInTurnAreEachAnsweredFromTheirOwnPlace) {
  const std::vector<YORBaseUnknown_var> fetchers = Fetchers(std::make_integer_sequence<int, 24>());
  const auto stone = YORMake<Animal>("Stone");
  for (int round = 0; round < 3; ++round) {
    // The counter restarts at 1 in each round and follows the order of the vector. The stone is
    // asked in between, so that a refusal alternates with answers found at differing offsets.
    for (int number = 1; const YORBaseUnknown_var& fetcher : fetchers) {
      EXPECT_EQ(IFetch_var(fetcher)->fetched, number++);
      EXPECT_FALSE(stone.Answers<IFetch>());
    }
  }
}

TEST_F(Components, AnObjectMayDeclineWhatItsLateTypeAnswers) {
  const auto seal = YORMake<Seal>();
  EXPECT_EQ(ISound_var(seal)->Sound(), "bark");
  seal->awake = false;
  EXPECT_FALSE(seal.Answers<ISound>());
  // Asking through another extension's handle does not get round the refusal: the seal itself is
  // still consulted.
  EXPECT_FALSE(ISound_var(IFetch_var(seal)));
  EXPECT_TRUE(seal.Answers<IFetch>());
  seal->awake = true;
  EXPECT_EQ(ISound_var(seal)->Sound(), "bark");
}

TEST_F(Components, ALateTypeThatChangesItsBaseAnswersByTheNewOne) {
  const auto foal = YORMake<Animal>("Foal");
  // Asking before any base is declared matters: the same object must later drop this "no", and
  // then its "grunt", when the declaration changes.
  EXPECT_FALSE(foal.Answers<ISound>());
  standin::DeclareLateType("Foal", "Pig");
  EXPECT_EQ(ISound_var(foal)->Sound(), "grunt");
  standin::DeclareLateType("Foal", "Dog");
  EXPECT_EQ(ISound_var(foal)->Sound(), "bark");
}

TEST_F(Components, HandlesCompareAndHashByTheUnderlyingObject) {
  const auto dog = YORMake<Animal>("Dog");
  const ISound_var sound = dog;
  const IFetch_var fetch = dog;
  EXPECT_EQ(sound, fetch);
  EXPECT_NE(sound, YORMake<Animal>("Dog"));

  // The first and third entries come from different interfaces but stand for one dog. Locate
  // counts from 1, so it finds the dog at 1, and removing duplicates leaves the dog and the pig.
  YORListValYORBaseUnknown_var list{sound, YORMake<Animal>("Pig"), fetch};
  EXPECT_EQ(list.Locate(dog), 1);
  EXPECT_TRUE(YORIdentitySet(list).Contains(dog));
  list.RemoveDuplicates();
  EXPECT_EQ(list.Size(), 2);
}

TEST_F(Components, RemovingDuplicateHandlesKeepsTheFirstOfEachInOrder) {
  const auto pig = YORMake<Animal>("Pig");
  const auto dog = YORMake<Animal>("Dog");
  const auto foal = YORMake<Animal>("Foal");
  YORListValYORBaseUnknown_var list{foal, pig, foal, dog, pig, pig, dog};
  list.RemoveDuplicates();
  EXPECT_EQ(list, (YORListValYORBaseUnknown_var{foal, pig, dog}));
}

TEST_F(Components, HandleOnAnExtensionKeepsTheObjectAlive) {
  ISound_var sound = YORMake<Animal>("Dog");
  // Queries from the extension back to the object. The weak pointer adds no ownership, so the
  // handle in sound is all that keeps the dog alive until it is cleared.
  const YORWeak<Animal> dog = YORQuery<Animal>(sound.get());
  EXPECT_TRUE(dog->awake);
  sound = nullptr;
  EXPECT_FALSE(dog);
}

// Its object's destruction began before it went, though it had no ties of its own then.
TEST_F(Components, ExtensionIsOutOfReachOfWeakPointersOnceItsObjectGoes) {
  Watch::reachedAsItWent.reset();
  // The owl is a temporary, so it goes at the end of this statement, and its extension with it. An
  // empty optional does not equal false, so the check below also fails if no Watch was destroyed.
  YORMake<Animal>("Owl").Answers<IWatch>();
  EXPECT_EQ(Watch::reachedAsItWent, false);
}

TEST_F(Components, MisuseRaisesTheHostsError) {
  EXPECT_THROW(ISound_var()->Sound(), YORError);
  // Index 0 raises an error although the list holds an element.
  EXPECT_THROW(YORRawCollint{7}[0], YORError);
  EXPECT_THAT([] { YOR_ASSERT(1 > 2); }, testing::ThrowsMessage<YORError>(HasSubstr("AssertionFailed:1 > 2")));
}

// A trace remembers what it found in the environment, until the environment changes.
TEST_F(Components, TraceFollowsItsEnvironmentVariable) {
  const YORTrace trace("QuillbookTestTrace", "A trace of the test", /*active=*/false, "STDERR", 64);
  EXPECT_FALSE(trace.IsActive());
  {
    const ScopedEnvironment tracing("QuillbookTestTrace");
    EXPECT_TRUE(trace.IsActive());
    // Asked twice on purpose: the first call notices the changed environment, the second has to
    // repeat the answer with nothing changed in between.
    EXPECT_TRUE(trace.IsActive());
  }
  EXPECT_FALSE(trace.IsActive());
}

// A trace made where another lay answers for its own variable, not for the one it replaced.
TEST_F(Components, TraceInTheSpaceOfAnotherAnswersForItself) {
  const ScopedEnvironment tracing("QuillbookTestTrace");
  std::optional<YORTrace> trace;
  for (const auto& [name, active] : {std::pair{"QuillbookTestTrace", true}, {"QuillbookOtherTrace", false}}) {
    // emplace destroys the old trace and builds the new one in the same storage, so both have the
    // same address and only the name tells them apart.
    trace.emplace(name, "A trace of the test", /*active=*/false, "STDERR", 64);
    EXPECT_EQ(trace->IsActive(), active) << name;
  }
}

TEST_F(Components, EnvironmentIsReadAgainAfterEachChange) {
  EXPECT_FALSE(YORGetEnv("QuillbookTestVariable"));
  {
    const ScopedEnvironment first("QuillbookTestVariable", "first");
    EXPECT_EQ(YORGetEnv("QuillbookTestVariable"), "first");
    const ScopedEnvironment second("QuillbookTestVariable", "second");
    EXPECT_EQ(YORGetEnv("QuillbookTestVariable"), "second");
  }
  EXPECT_FALSE(YORGetEnv("QuillbookTestVariable"));
}

struct Events : testing::Test {
  // The mark is kept as a pointer, not copied, so it must outlive the subscription; the callers
  // pass string literals.
  YORCallback Listen(YORBaseUnknown* subscriber, const char* mark) {
    return AddCallback(subscriber, publisher.get(), "Ring", [this, mark] { heard += mark; });
  }

  YORHandle<YORCallbackManager> publisher = YORMake<YORCallbackManager>();
  YOREventSubscriber listener;
  std::string heard;
};

TEST_F(Events, AddedDuringADispatchIsNotCalledAndRemovedIsSkipped) {
  YORCallback doomed = 0;
  // Captures doomed by reference because it gets its value only after this handler is added. The
  // first Ring skips "x" and leaves the new "+" uncalled, giving "a". The second adds "a" and that
  // "+", while the "+" it adds itself waits again: "aa+".
  AddCallback(&listener, publisher.get(), "Ring", [&] {
    RemoveCallback(&listener, doomed);
    Listen(&listener, "+");
  });
  doomed = Listen(&listener, "x");
  Listen(&listener, "a");

  publisher->DispatchCallbacks("Ring");
  EXPECT_EQ(heard, "a");
  publisher->DispatchCallbacks("Knock");
  publisher->DispatchCallbacks("Ring");
  EXPECT_EQ(heard, "aa+");
}

TEST_F(Events, DispatchIsReentrant) {
  AddCallback(&listener, publisher.get(), "Knock", [&] { publisher->DispatchCallbacks("Ring"); });
  AddCallback(&listener, publisher.get(), "Knock", [&] { heard += "k"; });
  Listen(&listener, "r");
  publisher->DispatchCallbacks("Knock");
  EXPECT_EQ(heard, "rk");
}

// The handler's captures are read after it has removed itself and made its publisher add many others.
TEST_F(Events, HandlerMayRemoveItselfAndAddManyWhileItRuns) {
  YORCallback self = 0;
  // The inner dispatch calls the twenty new handlers once. The outer one began before they were
  // added and must pass them over, or there would be forty.
  self = AddCallback(&listener, publisher.get(), "Ring", [this, &self] {
    RemoveCallback(&listener, self);
    for (int count = 0; count < 20; ++count) Listen(&listener, "+");
    heard += "!";
    publisher->DispatchCallbacks("Ring");
  });
  publisher->DispatchCallbacks("Ring");
  EXPECT_EQ(heard, "!" + std::string(20, '+'));
}

TEST_F(Events, ManyComeAndGoInTheirOrder) {
  const char* const marks[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  std::vector<YORCallback> callbacks;
  for (const char* mark : marks) callbacks.push_back(Listen(&listener, mark));
  for (const int doomed : {0, 2, 3, 4, 6, 7, 9}) RemoveCallback(&listener, callbacks[doomed]);
  // This callback is already gone. Removing it again must not touch another one that might have
  // taken its place.
  RemoveCallback(&listener, callbacks[2]);
  Listen(&listener, "a");

  publisher->DispatchCallbacks("Ring");
  EXPECT_EQ(heard, "158a");
  RemoveSubscriberCallbacks(&listener, publisher.get());
  publisher->DispatchCallbacks("Ring");
  EXPECT_EQ(heard, "158a");
}

// The first two of a table lie in place; the third moves them to a block of their own, and a sweep that leaves one
// brings it back.
TEST_F(Events, FewComeAndGoInTheirOrder) {
  const YORCallback first = Listen(&listener, "1");
  const YORCallback second = Listen(&listener, "2");
  RemoveCallback(&listener, first);
  Listen(&listener, "3");
  // No more than two subscriptions exist at a time here, so each new one follows a removal, and
  // the calls must still come in the order of adding: "34".
  RemoveCallback(&listener, second);
  Listen(&listener, "4");

  publisher->DispatchCallbacks("Ring");
  EXPECT_EQ(heard, "34");
  RemoveSubscriberCallbacks(&listener, publisher.get());
  publisher->DispatchCallbacks("Ring");
  EXPECT_EQ(heard, "34");
}

// An object's tables of events share its ties' block when its first tie is a subscription, and lie apart when it was
// held weakly before; either way they end with it.
TEST_F(Events, SubscriptionsAndWeakPointersEndWithTheirObjectWhicheverCameFirst) {
  for (const bool heldWeaklyFirst : {false, true}) {
    auto passing = YORMake<YORCallbackManager>();
    YORWeak<YORCallbackManager> weak;
    if (heldWeaklyFirst) weak = passing.get();
    // The passing object is a subscriber here and a publisher in the next line, so its end has to
    // clear subscriptions on both sides. An "x" heard later would mean that the first had
    // survived.
    Listen(passing.get(), "x");
    AddCallback(&listener, passing.get(), "Ring", [this] { heard += "y"; });
    if (!heldWeaklyFirst) weak = passing.get();

    passing = nullptr;
    EXPECT_FALSE(weak.get());
    publisher->DispatchCallbacks("Ring");
  }
  EXPECT_EQ(heard, "");
}

TEST_F(Events, SubscriptionDiesWithEitherPartyEvenDuringADispatch) {
  auto passing = YORMake<YOREventSubscriber>();
  // Drops the sole owner of the subscriber whose handler is running, so the "x" that follows must
  // be skipped. The last handler then does the same to the publisher in mid-dispatch, and removing
  // its callback afterwards must do no harm.
  AddCallback(passing.get(), publisher.get(), "Ring", [&] { passing = nullptr; });
  Listen(passing.get(), "x");
  const YORCallback last = AddCallback(&listener, publisher.get(), "Ring", [&] { publisher = nullptr; });

  publisher->DispatchCallbacks("Ring");
  RemoveCallback(&listener, last);
  EXPECT_EQ(heard, "");
}

}  // namespace
