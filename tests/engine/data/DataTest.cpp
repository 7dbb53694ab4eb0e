#include <optional>

#include <fmt/core.h>

#include "engine/data/DataCheck.h"
#include "engine/data/DataFiles.h"
#include "support/EngineTest.h"

namespace zelmar {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

enum class Fuse { Contact, Proximity = 4 };

struct Stock : DataAsset {
  static void Describe(TypeInfo<Stock>& type) {
    type.Field("count", &Stock::count).Field("partner", &Stock::partner).Operation("Add", &Stock::Add);
  }
  void Add(int amount) { count += amount; }
  void OnEnable() override { partnerCountAtEnable = partner ? partner->count : 0; }

  int count = 0;
  int partnerCountAtEnable = 0;
  Ref<Stock> partner;
};

struct Launcher : Component {
  struct Rail {
    static void Describe(TypeInfo<Rail>& type) {
      type.Field("mount", &Rail::mount).Field("fuse", &Rail::fuse);
    }
    Ref<SceneObject> mount;
    Fuse fuse = Fuse::Contact;
  };

  static void Describe(TypeInfo<Launcher>& type) {
    type.Field("range", &Launcher::range)
        .Field("tint", &Launcher::tint)
        .Field("rails", &Launcher::rails)
        .Field("stock", &Launcher::stock)
        .Field("target", &Launcher::target)
        .Field("onFired", &Launcher::onFired)
        .Operation("Aim", &Launcher::Aim);
  }
  void Aim(Ref<SceneObject> at) { target = at; }

  float range = 1;
  Color tint;
  List<Rail> rails;
  Ref<Stock> stock;
  Ref<SceneObject> target;
  Event<int> onFired;
};

class Data : public EngineTest {
 protected:
  Data() {
    RegisterType<Stock>();
    RegisterType<Launcher>();
    WriteData("assets/stocks", R"(return { Stock "Bay" { count = 5, partner = "Depot" },
                                           Stock "Depot" { count = 9, partner = "Bay" } })");
    WriteData("templates/pods", R"(return { Twin = object "Pod" {
      Launcher {
        range = 100, tint = "#FF000080", stock = "Bay",
        rails = { { ref "Left", "Proximity" }, { mount = ref "Right" } },
        onFired = { call(asset "Bay", "Stock.Add"), call("Left", "SetActive", false),
                    call(".", "Launcher.Aim", ref "Right"), call(".", "Launcher.range", 7) },
      },
      object "Left", object "Right",
    } })");
  }
};

TEST_F(Data, ACopyOfATemplatePointsIntoItselfAndSharesAssets) {
  const Ref<SceneObject> original = Assets::Template("pods/Twin");
  original->GetComponent<Launcher>()->range = 250;
  const Ref<SceneObject> copy = Instantiate(original);
  const Ref<Launcher> launcher = copy->GetComponent<Launcher>();

  EXPECT_EQ(copy->Name(), "Pod(Clone)");
  EXPECT_EQ(launcher->range, 250);
  EXPECT_EQ(launcher->tint, Color::FromHex(0xFF0000, 128 / 255.0f));
  EXPECT_EQ(launcher->rails[0].mount, copy->Child(0));
  EXPECT_EQ(launcher->rails[0].fuse, Fuse::Proximity);
  EXPECT_THROW(launcher->rails[2], std::out_of_range);

  launcher->onFired.Invoke(3);
  EXPECT_EQ(Assets::Load<Stock>("Bay")->count, 8);
  EXPECT_FALSE(copy->Child(0)->IsActive());
  EXPECT_TRUE(original->Child(0)->IsActive());
  EXPECT_EQ(launcher->target, copy->Child(1));
  EXPECT_EQ(launcher->range, 7);
}

TEST_F(Data, AnInstanceOverridesOnlyWhatItNames) {
  LoadScene(R"(return {
    instance "pods/Twin" { name = "Port", Launcher { target = "/Starboard/Left" }, override "Left" { scale = 3 } },
    instance "pods/Twin" { name = "Starboard", layer = "Enemy" },
  })");
  EXPECT_EQ(Find<Launcher>("Port")->range, 100);
  EXPECT_EQ(Find<Launcher>("Port")->target, FindObject("Starboard/Left"));
  EXPECT_EQ(Find<Launcher>("Starboard")->rails[1].mount, FindObject("Starboard/Right"));
  EXPECT_EQ(FindObject("Port/Left")->LocalScale(), Vec3(3));
  EXPECT_EQ(FindObject("Starboard")->Layer(), 10);
}

TEST_F(Data, AssetsAreEnabledOnceAllAreReadAndStartAfreshEachRun) {
  const Ref<Stock> bay = Assets::Load<Stock>("Bay");
  EXPECT_EQ(bay->partnerCountAtEnable, 9);
  EXPECT_EQ(bay->partner->partnerCountAtEnable, 5);
  EXPECT_FALSE(Assets::Find<Stock>("Hold"));
  bay->Add(1);

  Restart();
  EXPECT_FALSE(bay);
  EXPECT_EQ(Assets::Load<Stock>("Bay")->count, 5);
}

TEST_F(Data, ListenersMayLeaveAndRaiseAgainWhileAnEventIsRaised) {
  const Ref<Stock> bay = Assets::Load<Stock>("Bay");
  Event<int> event;
  event += [&](int amount) {
    event -= {bay.Get(), &Stock::Add};
    if (amount == 1) event.Invoke(100);
  };
  event += {bay.Get(), &Stock::Add};
  const Ref<Launcher> gone = Spawn("Gone")->AddComponent<Launcher>();
  event += {gone.Get(), [](int) { ADD_FAILURE() << "the owner was destroyed"; }};
  DestroyNow(gone);

  event.Invoke(1);
  event.Invoke(10);
  EXPECT_EQ(bay->count, 6);
}

TEST_F(Data, EachFaultIsReportedWithFileLineAndCause) {
  WriteData("templates/Loop", "return object 'Loop' {\n instance 'Loop' }");
  const std::pair<const char*, const char*> kFaults[] = {
      {"object 'A' { = }", "unexpected symbol"},
      {"object 'A' { Lancher {} }", "there is no type Lancher"},
      {"object 'A' { Stock {} }", "not a component"},
      {"object 'A' { Launcher { rnage = 1 } }", "\"/A\": Launcher has no field \"rnage\""},
      {"object 'A' { Launcher { range = 'far' } }", "Launcher.range: expected a number, found \"far\""},
      {"object 'A' { Launcher { rails = { { fuse = 'Timed' } } } }", "one of \"Contact\" \"Proximity\""},
      {"object 'A' { Launcher { target = ref 'B' } }", "there is no object \"B\""},
      {"object 'A' { Launcher { target = 'B' }, object 'B', object 'B' }", "could be"},
      {"object 'A' { Launcher { stock = 'Hold' } }", "there is no asset \"Hold\""},
      {"object 'A' { Launcher { onFired = call('.', 'Launcher.Fire') } }", "no operation or field \"Fire\""},
      {"object 'A' { Launcher { onFired = call('Bay', 'SetActive', 1) } }", "there is no object \"Bay\""},
      {"object 'A' { Launcher { onFired = call('.', 'SetActive', 1) } }", "expected true or false"},
      {"object 'A' { tag = 'Enemey' }", "there is no tag"},
      {"object 'A' { object 'B', nil, object 'C' }", "item 2 of a list is nil"},
      {"instance 'pods/Triple'", "there is no template"},
      {"object(os.getenv 'HOME')", "unknown name 'os'"},
      {"object(math.random())", "attempt to call a nil value"},
  };
  for (const auto& [lua, cause] : kFaults) {
    LoadScene(std::string("return {\n") + lua + "\n}");
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(".lua:2: "), HasSubstr(cause)))) << lua;
  }
  LoadScene("return instance 'Loop'");
  EXPECT_THAT(TakeErrors(),
              ElementsAre(AllOf(HasSubstr("templates/Loop.lua:2: "), HasSubstr("includes itself"))));
}

TEST_F(Data, TheCheckFindsFaultsInEveryKindOfFile) {
  WriteData("assets/bad", "return Stock 'Bad' { count = 1.5 }");
  WriteData("templates/Bad", "return object 'Bad' { Launcher { range = {}, tint = 'red' } }");
  WriteData("scenes/Bad", "return object 'Bad' { speed = 1 }");
  EXPECT_EQ(CheckData(), 4);
  TakeErrors();
}

TEST_F(Data, AFileThatReturnsTheWrongKindOfThingIsNamed) {
  WriteData("assets/Count", "return 7");
  WriteData("templates/List", "return { 1, 2 }");
  WriteData("templates/Number", "return 5");
  WriteData("templates/Set", "return { Pod = 5 }");
  WriteData("scenes/Nested", "return { object 'A', { 6 } }");
  WriteData("scenes/Number", "return 5");
  EXPECT_EQ(CheckData(), 6);
  EXPECT_THAT(TakeErrors(),
              ElementsAre("assets/Count.lua: expected Type \"name\" {...}, found 7",
                          "templates/List.lua: expected an object or an instance, found a list of 2",
                          "templates/Number.lua: expected an object or an instance, found 5",
                          "templates/Set.lua: \"Pod\": expected an object or an instance, found 5",
                          "scenes/Nested.lua: expected an object, an instance or a list of them, found 6",
                          "scenes/Number.lua: expected an object, an instance or a list of them, found 5"));
}

TEST_F(Data, RepeatedPlainTablesAreReadOnceAndKeepTheirKindsOfNumberAndTheirDescriptions) {
  WriteData("points",
            "return { a = { 1, 2, 3 }, b = { 1, 2, 3 }, real = { 1.0, 2, 3 }, named = { 1, 2, x = 3 }, "
            "text = { 1, 'x' }, long = { 1, 2, 3, 4, 5 }, zero = { 0.0 }, minus = { -0.0 }, "
            "set = { size = { 1, 2, 3 }, names = { 'a', 'b' } }, again = { names = { 'a', 'b' }, size = { 1, "
            "2, 3 } }, "
            "first = { Stock 'One' { count = 1 } }, second = { Stock 'One' { count = 1 } } }");
  WriteData("more", "return { { 1, 2, 3 }, { 1, 'x' }, { 1, 2, x = 3 }, { 1, 2, 3, 4, 5 } }");
  DataFiles files({DataFolder()});
  const Table& points = files.Evaluate("points").AsTable();
  const std::vector<Value>& more = files.Evaluate("more").AsList();
  const auto table = [&points](const char* name) { return &points.Find(name)->AsTable(); };
  EXPECT_EQ(table("a"), table("b"));
  EXPECT_EQ(table("a"), &more[0].AsTable());
  EXPECT_EQ(table("text"), &more[1].AsTable());
  EXPECT_EQ(table("named"), &more[2].AsTable());
  EXPECT_EQ(table("long"), &more[3].AsTable());
  EXPECT_EQ(table("set"), table("again"));
  EXPECT_NE(table("a"), table("real"));
  EXPECT_NE(table("zero"), table("minus"));
  EXPECT_NE(points.Find("a")->AsList()[0].If<std::int64_t>(), nullptr);
  EXPECT_NE(points.Find("real")->AsList()[0].If<double>(), nullptr);
  EXPECT_EQ(table("named")->fields.size(), 1);
  EXPECT_EQ(table("long")->items.size(), 5);
  // Two descriptions alike are two assets, and so are the lists that hold them.
  EXPECT_NE(table("first"), table("second"));
  EXPECT_NE(points.Find("first")->AsList()[0].IfTable(), points.Find("second")->AsList()[0].IfTable());
}

TEST_F(Data, DescriptionsStayOneWhereFilesShareThemAndNewOnesAreNeverTakenForOld) {
  // Big enough for the reader to collect Lua's garbage, and let go of what it has converted, after each file.
  WriteData("kit/looks",
            "local filler = {} for j = 1, 20000 do filler[j] = { j } end "
            "return { glow = Stock \"Glow\" { count = 3 }, filler = filler }");
  WriteData("first", "return require 'kit/looks'.glow");
  WriteData("second", "return { require 'kit/looks'.glow, require 'first' }");
  // Each file's own descriptions are let go once read; Lua may hand their room to the next ones.
  for (int i = 0; i < 200; ++i) {
    WriteData(fmt::format("single{}", i),
              fmt::format("local junk = {{}} for j = 1, 300 do junk[j] = {{ j }} end "
                          "return Stock \"N{}\" {{ count = {} }}",
                          i, i));
  }
  DataFiles files({DataFolder()});
  const Table* first = files.Evaluate("first").IfTable();
  for (int i = 0; i < 200; ++i) {
    const Table& single = *files.Evaluate(fmt::format("single{}", i)).IfTable();
    ASSERT_EQ(single.name, fmt::format("N{}", i));
    ASSERT_EQ(single.Find("count")->AsInteger(), i);
  }
  const std::vector<Value>& second = files.Evaluate("second").AsList();
  EXPECT_EQ(second[0].IfTable(), first);
  // A file that is required after the game has read it is run again, to the same content.
  EXPECT_EQ(second[1].IfTable()->name, "Glow");
  EXPECT_EQ(files.Evaluate("first").IfTable(), first);
}

// Places share one copy of each file's name, which outlasts the text that an error was first given.
TEST(DataErrors, KeepTheirFileAndLineOnceTheNameTheyWereGivenIsGone) {
  std::optional<DataError> error;
  {
    const std::string file = "templates/" + std::string(40, 'x') + ".lua";
    error.emplace("a cause", SourcePlace(file, 7));
  }
  const std::string expected = "templates/" + std::string(40, 'x') + ".lua:7: \"Pod\": a cause";
  EXPECT_EQ(error->Within("\"Pod\"").what(), expected);
  EXPECT_EQ(error->InFile("other.lua").Within("\"Pod\"").what(), expected);
}

}  // namespace

}  // namespace zelmar
