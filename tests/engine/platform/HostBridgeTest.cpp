/*
 * Checks how textual method signatures are parsed and matched against arguments, and how calls
 * travel from the bridge through a found method to the host. The bridge is one shared instance, so
 * the fixture plugs a recording host into it and takes it out again after each test. A lookup
 * gives a method object that tests as false when nothing was found. Calls that pass the signature
 * check end up in the host's records, which the tests then read back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/HostBridge.h"
#include "engine/platform/JniSignature.h"
#include "engine/platform/RecordingHost.h"

namespace {

using mv::HostArgument;
using mv::HostBridge;
using mv::HostType;
using mv::JniSignature;
using mv::testing::RecordingHost;

// One row of the parsing table. The arguments and result are compared only when valid is true, so
// in rejected rows they are just filler.
struct SignatureCase {
    const char* text;
    bool valid;
    std::vector<HostType> arguments;
    HostType result;
};

TEST(JniSignatureTest, ParsesTheKindsTheBridgeCarriesAndRejectsTheRest) {
    const SignatureCase cases[] = {
        {"()V", true, {}, HostType::Void},
        {"()Z", true, {}, HostType::Bool},
        {"()Ljava/lang/String;", true, {}, HostType::String},
        {"(IIIII)V",
         true,
         {HostType::Int, HostType::Int, HostType::Int, HostType::Int, HostType::Int},
         HostType::Void},
        {"(Ljava/lang/String;I)Z", true, {HostType::String, HostType::Int}, HostType::Bool},
        {"", false, {}, HostType::Void},
        {"V", false, {}, HostType::Void},
        {"(I", false, {}, HostType::Void},
        {"()", false, {}, HostType::Void},
        {"()I", false, {}, HostType::Void},   // int results are not carried
        {"(Z)V", false, {}, HostType::Void},  // nor bool arguments
        {"(J)V", false, {}, HostType::Void},
        {"()[B", false, {}, HostType::Void},
        {"(Ljava/lang/Object;)V", false, {}, HostType::Void},
        {"(Ljava/lang/String)V", false, {}, HostType::Void},  // no ';'
        {"()VV", false, {}, HostType::Void},
    };
    for (const SignatureCase& c : cases) {
        // Adds the signature text to failure messages, as the rows share the same assertions.
        SCOPED_TRACE(c.text);
        std::optional<JniSignature> parsed = JniSignature::parse(c.text);
        // A mismatch here ends the whole test, so later rows are not tried.
        ASSERT_EQ(parsed.has_value(), c.valid);
        // A rejected row has nothing more to compare, and reading through the empty optional would
        // be undefined.
        if (!parsed)
            continue;
        EXPECT_EQ(parsed->getText(), c.text);
        EXPECT_EQ(parsed->getArguments(), c.arguments);
        EXPECT_EQ(parsed->getResult(), c.result);
    }
}

TEST(JniSignatureTest, AcceptsOnlyArgumentsOfTheRightKindsAndNumber) {
    JniSignature signature = *JniSignature::parse("(ILjava/lang/String;)V");
    const std::vector<HostArgument> right{3, std::string("x")};
    // Same values and count as the accepted list, so only the order of kinds can cause the
    // refusal.
    const std::vector<HostArgument> swapped{std::string("x"), 3};
    // The one argument has the right kind for its place, so only the count can cause the refusal.
    const std::vector<HostArgument> tooFew{3};
    EXPECT_TRUE(signature.accepts(right));
    EXPECT_FALSE(signature.accepts(swapped));
    EXPECT_FALSE(signature.accepts(tooFew));
}

// Tests that need a host call install() themselves, which leaves the case of no host testable with
// the same fixture.
class HostBridgeTest : public ::testing::Test {
protected:
    // Hands ownership to the bridge but keeps a reference for the test to inspect. The reference
    // is taken before the move, which empties the pointer but leaves the object where it is. It is
    // good only while something keeps that host alive, so don't use it after replacing the host.
    RecordingHost& install(std::string activityClass = "test/RecordingActivity") {
        auto host = std::make_unique<RecordingHost>(std::move(activityClass));
        RecordingHost& recording = *host;
        HostBridge::getInstance().setHost(std::move(host));
        return recording;
    }
    // The bridge outlives each test, so a host left in it would be seen by the next one, including
    // the test that expects none.
    void TearDown() override { HostBridge::getInstance().setHost(nullptr); }
};

TEST_F(HostBridgeTest, WithoutAHostNothingIsFoundAndCallsAnswerDefaults) {
    HostBridge& bridge = HostBridge::getInstance();
    EXPECT_EQ(bridge.getActivityClassName(), "");
    // The signature is one the parser accepts, so the empty result comes from the absent host and
    // not from a parse failure.
    mv::HostStaticMethod method = bridge.findStaticMethod("a/B", "m", "()Z");
    EXPECT_FALSE(method);
    EXPECT_FALSE(method.callBool());
    EXPECT_EQ(method.callString(), "");
    // There is no result to compare; the check is that calling an empty method returns normally.
    method.callVoid();
}

TEST_F(HostBridgeTest, PassesClassNameAndSignatureAndArgumentsThrough) {
    RecordingHost& host = install("org/example/Activity");
    HostBridge& bridge = HostBridge::getInstance();
    EXPECT_EQ(bridge.getActivityClassName(), "org/example/Activity");

    mv::HostStaticMethod method = bridge.findActivityMethod("show", "(IILjava/lang/String;)V");
    ASSERT_TRUE(method);
    // The arguments include a negative number and a two-byte UTF-8 character, so a change of sign
    // or of text encoding on the way would show in the record.
    method.callVoid({-1, 540, std::string("caf\xc3\xa9")});
    // Must stop the test on failure, since the lines below index the first call.
    ASSERT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(host.calls[0].className, "org/example/Activity");
    EXPECT_EQ(host.calls[0].method, "show");
    EXPECT_EQ(host.calls[0].signature, "(IILjava/lang/String;)V");
    EXPECT_EQ(host.calls[0].arguments, (std::vector<HostArgument>{-1, 540, std::string("caf\xc3\xa9")}));
}

TEST_F(HostBridgeTest, ConvertsResultsAndANullStringToEmpty) {
    RecordingHost& host = install();
    HostBridge& bridge = HostBridge::getInstance();
    host.setBoolResult("ready", true);
    EXPECT_TRUE(bridge.findActivityMethod("ready", "()Z").callBool());
    // No result was set under this name, so the recording host's default of false comes back.
    EXPECT_FALSE(bridge.findActivityMethod("unset", "()Z").callBool());

    host.setStringResult("path", std::string("/tmp/a.jpg"));
    EXPECT_EQ(bridge.findActivityMethod("path", "()Ljava/lang/String;").callString(), "/tmp/a.jpg");
    // Replaces the path set above with null, so the empty string below can't be a leftover value.
    host.setStringResult("path", std::nullopt);
    EXPECT_EQ(bridge.findActivityMethod("path", "()Ljava/lang/String;").callString(), "");
}

TEST_F(HostBridgeTest, MistakenCallsAndMissingMethodsReachNothing) {
    RecordingHost& host = install();
    HostBridge& bridge = HostBridge::getInstance();
    host.setMissing("gone");
    EXPECT_FALSE(bridge.findActivityMethod("gone", "()V"));
    EXPECT_FALSE(bridge.findActivityMethod("bad", "(Z)V"));  // refused before the host is asked
    // The signature is fine here, so the empty name alone causes the refusal. The name is also
    // absent from the lookups checked at the end, so the host was not asked.
    EXPECT_FALSE(bridge.findActivityMethod("", "()V"));

    mv::HostStaticMethod takesInt = bridge.findActivityMethod("takesInt", "(I)V");
    takesInt.callVoid();                        // too few
    takesInt.callVoid({std::string("seven")});  // wrong kind
    EXPECT_FALSE(takesInt.callBool({7}));       // wrong result kind
    // Checked before the correct call, so that none of the three mistaken ones can hide behind it.
    EXPECT_TRUE(host.calls.empty());
    takesInt.callVoid({7});
    EXPECT_EQ(host.calledMethods(), std::vector<std::string>{"takesInt"});
    // The missing method is listed because the host was asked for it; the one with the bad
    // signature is not.
    EXPECT_EQ(host.lookups, (std::vector<std::string>{"gone", "takesInt"}));
}

TEST_F(HostBridgeTest, AMethodFoundBeforeTheHostIsReplacedStaysCallable) {
    install();
    mv::HostStaticMethod method = HostBridge::getInstance().findActivityMethod("later", "()V");
    // Takes away the bridge's hold on the host. The recording method refers back to its host and
    // writes the call there, so the found method has to keep that host alive.
    HostBridge::getInstance().setHost(nullptr);
    method.callVoid();  // the old host is still alive for it (checked under AddressSanitizer)
    EXPECT_FALSE(HostBridge::getInstance().findActivityMethod("later", "()V"));
}

}  // namespace
