// Scene messages: an operation called by name on every component of a named object.
#include "CoreTestParts.h"
#include "engine/core/Log.h"

namespace coretest {
namespace {

using SceneMessageTest = EngineTest;

// Sends operations by name to named objects and checks who hears them, in what order, and what
// happens when nobody can. Listener exposes one operation without a parameter and one taking a
// string, and writes each call to a journal. The two parameterised suites cover delivery and
// failure, where a failure is both logged and thrown. The remaining tests check that a throwing
// Update costs only its own step, and that a component can be asked directly what it exposes.
class Listener : public eng::Component<Listener> {
  public:
    explicit Listener(Journal* j, std::string label) : journal(j), label(std::move(label)) {
        Expose("Wake", &Listener::Wake);
        Expose("Say", &Listener::Say);
    }
    void Wake() { journal->Add(label + " wake"); }
    // The quotes make an empty argument visible: it is noted as say ''.
    void Say(std::string word) { journal->Add(label + " say '" + word + "'"); }
    Journal* journal;
    std::string label;
};

// Exposes nothing. Placed between two Listeners, it shows that a component without the operation
// is passed over and does not stop the delivery.
class Deaf : public eng::Component<Deaf> {};

// One delivery: what is sent, and the exact journal lines expected, in the order the components
// were added.
struct MessageCase {
    const char* name;
    const char* operation;
    const char* argument;  // null: no argument
    std::vector<std::string> heard;
};

class Messages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(Messages, ReachEveryComponentThatExposesTheOperation) {
    const MessageCase& c = GetParam();
    // Declared before the engine so that it is destroyed after it; the components keep a pointer
    // to it.
    Journal journal;
    eng::Engine engine;
    eng::GameObject& pet = engine.scene().CreateObject("Pet");
    pet.AddComponent<Listener>(&journal, "first");
    pet.AddComponent<Deaf>();
    pet.AddComponent<Listener>(&journal, "second");
    // Null picks the overload without an argument, so the empty string in ArgumentLeftOut is
    // supplied by the engine and not by the test.
    if (c.argument)
        engine.scene().SendMessage("Pet", c.operation, c.argument);
    else
        engine.scene().SendMessage("Pet", c.operation);
    EXPECT_EQ(journal.lines, c.heard);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, Messages,
    ::testing::Values(
        MessageCase{"Plain", "Wake", nullptr, {"first wake", "second wake"}},
        MessageCase{"WithArgument", "Say", "hi", {"first say 'hi'", "second say 'hi'"}},
        // an operation that takes a string hears an empty one when sent none
        MessageCase{"ArgumentLeftOut", "Say", nullptr, {"first say ''", "second say ''"}},
        // an operation without a parameter ignores the one it is sent
        MessageCase{"ArgumentIgnored", "Wake", "x", {"first wake", "second wake"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FailureCase {
    const char* name;
    const char* object;
    const char* operation;
    const char* logged;
};

class MessageFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(MessageFailures, AreLoggedAndThrow) {
    const FailureCase& c = GetParam();
    Journal journal;
    eng::Engine engine;
    engine.scene().CreateObject("Pet").AddComponent<Listener>(&journal, "pet");
    engine.scene().CreateObject("Hidden").AddComponent<Listener>(&journal, "hidden");
    // Find runs while the object is still active; once inactive, it is reported just like a name
    // that does not exist.
    engine.scene().Find("Hidden")->SetActive(false);
    eng::LogCapture log;
    EXPECT_THROW(engine.scene().SendMessage(c.object, c.operation), eng::SceneMessageError);
    EXPECT_THROW(engine.scene().SendMessage(c.object, c.operation, "arg"), eng::SceneMessageError);
    // Each of the two forms logs the failure once.
    EXPECT_EQ(log.Count(c.logged), 2);
    EXPECT_TRUE(journal.lines.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MessageFailures,
    ::testing::Values(FailureCase{"NoObject", "Dog", "Wake", "no object named 'Dog'"},
                      FailureCase{"InactiveObject", "Hidden", "Wake", "no object named 'Hidden'"},
                      FailureCase{"NoOperation", "Pet", "Dance", "has no such operation"},
                      FailureCase{"NameIsExact", "pet", "Wake", "no object named 'pet'"}),
    [](const auto& info) { return std::string(info.param.name); });

// Sends a message to an object that is not there from its Update, then notes the line after.
class BadSender : public eng::Component<BadSender> {
  public:
    void Update() override {
        ++tried;
        // The exception leaves Update here, so tried grows each frame while finished stays at 0.
        scene().SendMessage("Nobody", "Wake");
        ++finished;
    }
    int tried = 0, finished = 0;
};

TEST_F(SceneMessageTest, FailedMessageEndsTheSendingStepOnly) {
    eng::LogCapture log;
    BadSender& sender = Make("Sender").AddComponent<BadSender>();
    // Its Update must still run in the frames where the sender throws.
    Make("After").AddComponent<Recorder>(&journal, "after");
    Frames(2);
    EXPECT_EQ(sender.tried, 2);
    EXPECT_EQ(sender.finished, 0);
    EXPECT_EQ(journal.Count("after.Update"), 2);
    // Each failure leaves two entries, one from the message itself and one from the Update that
    // threw; two frames give two of each.
    EXPECT_EQ(log.Count("[error] scene message 'Wake': no object named 'Nobody'"), 2);
    EXPECT_EQ(log.Count("exception in Update of"), 2);
}

TEST_F(SceneMessageTest, CallOperationReportsWhetherTheComponentHasIt) {
    Listener& l = Make("Pet").AddComponent<Listener>(&journal, "pet");
    EXPECT_TRUE(l.HasOperation("Wake"));
    // The answer depends on the handler's shape: Wake exists but takes no parameter.
    EXPECT_FALSE(l.HasOperationWithArgument("Wake"));
    EXPECT_TRUE(l.HasOperationWithArgument("Say"));
    EXPECT_TRUE(l.CallOperation("Say", "yes"));
    // Unlike SendMessage, an unknown operation gives false here and does not throw.
    EXPECT_FALSE(l.CallOperation("Dance"));
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"pet say 'yes'"}));
}

}  // namespace
}  // namespace coretest
