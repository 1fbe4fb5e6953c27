// Scenes: building, replacing, survivors, and when a load happens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Graphics.h"
#include "tests/engine/EngineTestKit.h"

using namespace enginetest;

namespace {

// Copies its fields as they stand when Awake runs, so a test can compare them with what the
// builder assigned. The copies start at -1 and false, so an Awake that never ran fails the checks
// as surely as one that ran too early.
class Configured : public eng::Component {
    ENG_COMPONENT(Configured, eng::Component)
  public:
    int stayTime = 0;
    eng::Ref<eng::GameObject> partner;
    int stayTimeAtAwake = -1;
    bool partnerAtAwake = false;
    void Awake() override {
        stayTimeAtAwake = stayTime;
        partnerAtAwake = partner.get() != nullptr;
    }
};

// Asks for a scene from its Update, as game code does.
class Loader : public eng::Component {
    // A test sets scene from outside, and the next Update turns it into one load request. An empty
    // name means there is nothing to ask for.
    ENG_COMPONENT(Loader, eng::Component)
  public:
    std::string scene;
    void Update(float) override {
        if (scene.empty()) return;
        eng::world().loadScene(scene);
        // Clearing the name makes each assignment ask for a single load, however many more updates
        // this component gets.
        scene.clear();
        // Later phases of this same frame still see the old scene.
        eng::tweens().delayedCall(nullptr, 0,
                                  [] { seenLaterInFrame = eng::world().activeSceneName(); });
    }
    // Static because the Loader is destroyed along with its scene, before the test reads the
    // value. It also lets the delayed lambda run without capturing this.
    static inline std::string seenLaterInFrame;
};

// The builders hold log by reference and run at each load, not here, so the vector must outlive
// every load of these scenes.
void registerScenes(std::vector<std::string>& log) {
    eng::World& w = eng::world();
    w.registerScene("Start", [&log](eng::World& w) {
        eng::GameObject* a = w.create("A");
        eng::GameObject* b = w.create("B");
        auto* c = a->add<Configured>();
        c->stayTime = 9;  // set after add: Awake must still see it
        c->partner = b;
        // The tag becomes the prefix of this probe's log lines, as in "Start.A:Awake".
        addProbe(a, log)->tag = "Start.A";
        w.create("Loader")->add<Loader>();
    });
    w.registerScene("Kitchen", [&log](eng::World& w) {
        addProbe(w.create("Stove"), log)->tag = "Kitchen.Stove";
    });
    // The order here sets the indices: Start is 0 and Kitchen is 1, so 2 and -1 name no scene.
    w.setSceneList({"Start", "Kitchen"});
}

TEST(Scene, AwakeSeesEveryFieldTheBuilderSet) {
    eng::Engine e;
    std::vector<std::string> log;
    registerScenes(log);
    // No frame is running, so the scene is built before this call returns and find can be used
    // straight away.
    ASSERT_TRUE(eng::world().loadSceneNow("Start"));
    auto* c = eng::world().find("A")->get<Configured>();
    EXPECT_EQ(c->stayTimeAtAwake, 9);
    EXPECT_TRUE(c->partnerAtAwake);
    // Loading runs Awake and OnEnable only; Start waits for the first frame.
    EXPECT_EQ(log, (std::vector<std::string>{"Start.A:Awake", "Start.A:OnEnable"}));
    e.frame(kFrame);
    EXPECT_EQ(log.back(), "Start.A:Start");
    EXPECT_EQ(eng::world().activeSceneName(), "Start");
    EXPECT_EQ(eng::world().activeSceneIndex(), 0);
}

TEST(Scene, ALoadReplacesTheSceneAtTheEndOfTheFrame) {
    eng::Engine e;
    std::vector<std::string> log;
    registerScenes(log);
    eng::world().loadSceneNow("Start");
    e.frame(kFrame);
    // Taken before the load so that its status can be asked once the object has been destroyed.
    eng::Ref<eng::GameObject> a = eng::world().find("A");
    // Drops the lines from building and starting Start, leaving the log with the swap alone.
    log.clear();
    eng::world().find("Loader")->get<Loader>()->scene = "Kitchen";
    e.frame(kFrame);
    EXPECT_EQ(Loader::seenLaterInFrame, "Start");
    EXPECT_EQ(eng::world().activeSceneName(), "Kitchen");
    EXPECT_EQ(eng::world().activeSceneIndex(), 1);
    EXPECT_EQ(a.status(), eng::RefStatus::Gone);
    ASSERT_EQ(eng::world().roots().size(), 1u);
    EXPECT_EQ(eng::world().roots()[0]->name, "Stove");
    // The old scene is disabled and destroyed before the new one wakes. Kitchen.Stove:Start is
    // absent because it belongs to the next frame.
    EXPECT_EQ(log, (std::vector<std::string>{"Start.A:OnDisable", "Start.A:OnDestroy",
                                             "Kitchen.Stove:Awake", "Kitchen.Stove:OnEnable"}));
    EXPECT_FALSE(eng::world().sceneLoadPending());
}

TEST(Scene, SurvivorsKeepTheirStateTheirChildrenAndTheirTimers) {
    eng::Engine e;
    std::vector<std::string> log;
    registerScenes(log);
    eng::world().loadSceneNow("Start");
    eng::GameObject* keeper = eng::world().create("AdsManager");
    keeper->dontDestroyOnLoad = true;
    // The child doesn't carry the flag itself; it survives through its parent.
    eng::GameObject* keptChild = eng::world().create("Panel", keeper);
    addProbe(keeper, log);
    bool fired = false;
    eng::after(keeper, 0.5f, [&] { fired = true; });
    e.frame(kFrame);
    log.clear();
    ASSERT_TRUE(eng::world().loadScene(1));
    e.frame(kFrame);
    EXPECT_EQ(eng::world().activeSceneName(), "Kitchen");
    // Comparing pointers shows that this is the same object, not a new one with the same name.
    EXPECT_EQ(eng::world().find("AdsManager"), keeper);
    EXPECT_EQ(keeper->child(0), keptChild);
    EXPECT_EQ(count(log, "AdsManager:OnDestroy"), 0);
    // The first Awake was cleared from the log above, so a line here would mean the survivor was
    // woken twice.
    EXPECT_EQ(count(log, "AdsManager:Awake"), 0);
    step(e, 30);
    EXPECT_TRUE(fired);
}

TEST(Scene, UnknownScenesAreRefusedAndChangeNothing) {
    eng::Engine e;
    std::vector<std::string> log;
    registerScenes(log);
    eng::world().loadSceneNow("Start");
    EXPECT_FALSE(eng::world().loadScene("Nowhere"));
    EXPECT_FALSE(eng::world().loadScene(2));
    EXPECT_FALSE(eng::world().loadScene(-1));
    EXPECT_FALSE(eng::world().loadSceneNow("Nowhere"));
    // A refused request that had still been queued would take effect at the end of this frame, so
    // the checks come after it.
    e.frame(kFrame);
    EXPECT_EQ(eng::world().activeSceneName(), "Start");
    EXPECT_NE(eng::world().find("A"), nullptr);
}

// Asking for an immediate load in the middle of a frame must not pull the scene out from under
// the code that is running; it waits for the end of the frame like any load.
class ImpatientLoader : public eng::Component {
    ENG_COMPONENT(ImpatientLoader, eng::Component)
  public:
    int ran = 0;
    void Update(float) override {
        ++ran;
        eng::world().loadSceneNow("Kitchen");
        // Writes to a member after the load call, which is valid only while this object still
        // exists.
        ran += 10;  // still alive here
    }
};

TEST(Scene, AnImmediateLoadDuringAFrameWaitsForTheFrameToEnd) {
    eng::Engine e;
    std::vector<std::string> log;
    registerScenes(log);
    eng::world().loadSceneNow("Start");
    eng::world().create("Impatient")->add<ImpatientLoader>();
    // A second loader makes two requests for Kitchen in one frame.
    eng::world().create("Second")->add<ImpatientLoader>();
    e.frame(kFrame);
    EXPECT_EQ(eng::world().activeSceneName(), "Kitchen");
    // One root means that both loaders went with the old scene and that Stove was built once, not
    // once per request.
    EXPECT_EQ(eng::world().roots().size(), 1u);
}

// A scene's builder leaves stand-ins that its components replace when they start (a counter
// reading the store, a station its lock). No frame may show the scene before that.
class SetsUpOnStart : public eng::Component {
    ENG_COMPONENT(SetsUpOnStart, eng::Component)
  public:
    // Needs a Text on the same object by the time it starts, since the result of get is used
    // unchecked.
    void Start() override { gameObject()->get<eng::Text>()->text = "set up"; }
};

// Reads the list the engine holds now without running a frame. Each draw item adds an entry, so
// the exact comparisons below also fail on an extra item.
std::vector<std::string> textsShown(eng::Engine& e) {
    std::vector<std::string> texts;
    for (const eng::DrawItem& item : e.drawList().items) texts.push_back(item.text);
    return texts;
}

TEST(Scene, NoFrameShowsANewSceneBeforeItsFirstUpdate) {
    eng::Engine e;
    eng::World& w = eng::world();
    w.registerScene("Old", [](eng::World& w) {
        w.create("Caption")->add<eng::Text>()->text = "old";
        w.create("Loader")->add<Loader>();
    });
    w.registerScene("New", [](eng::World& w) {
        eng::GameObject* caption = w.create("Caption");
        caption->add<eng::Text>()->text = "as built";
        caption->add<SetsUpOnStart>();
    });
    EXPECT_TRUE(textsShown(e).empty()) << "nothing before the first scene's first frame";
    w.loadSceneNow("Old");
    // Old is already built here, but its caption reaches the draw list only through a frame.
    EXPECT_TRUE(textsShown(e).empty());
    e.frame(kFrame);
    EXPECT_EQ(textsShown(e), std::vector<std::string>{"old"});

    w.find("Loader")->get<Loader>()->scene = "New";
    e.frame(kFrame);  // the load ends this frame
    ASSERT_EQ(w.activeSceneName(), "New");
    EXPECT_EQ(textsShown(e), std::vector<std::string>{"old"}) << "the last picture stays";
    e.frame(kFrame);
    // Start ran before this frame's list was made, so "as built" never shows.
    EXPECT_EQ(textsShown(e), std::vector<std::string>{"set up"});
}

}  // namespace
