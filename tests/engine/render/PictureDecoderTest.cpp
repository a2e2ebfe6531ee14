/*
 * Checks a decoder that loads picture files on a worker, one ticket per request. decode() returns
 * the ticket at once, waitFor() blocks until that request is finished, and take() hands over the
 * image, or null where there is none. The fixture prepares a good and a broken file in a temporary
 * folder before the test body runs.
 */
#include "engine/render/PictureDecoder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/files/TempFolder.h"

namespace mv::test {
namespace {

class PictureDecoderTest : public ::testing::Test {
protected:
    PictureDecoderTest() {
        Image picture;
        picture.initWithColor(3, 2, Color4B{255, 0, 0, 255});
        m_picture = m_temp / "red.png";
        EXPECT_TRUE(picture.saveToFile(m_picture));
        m_broken = m_temp.write("broken.png", "not a picture");
    }

    TempFolder m_temp;
    std::string m_picture;
    std::string m_broken;
};

TEST_F(PictureDecoderTest, DecodesOnItsWorkerWhatItIsGivenAndTellsAFailureByNoPicture) {
    PictureDecoder decoder;
    const PictureDecoder::Ticket good = decoder.decode(m_picture);
    const PictureDecoder::Ticket broken = decoder.decode(m_broken);
    const PictureDecoder::Ticket missing = decoder.decode(m_temp / "missing.png");
    // Waiting for the last ticket is enough for the two checks below, because requests are
    // finished in the order given.
    decoder.waitFor(missing);
    EXPECT_TRUE(decoder.isFinished(good)) << "in the order given";
    EXPECT_TRUE(decoder.isFinished(broken));

    std::unique_ptr<Image> picture = decoder.take(good);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getWidth(), 3);
    EXPECT_EQ(picture->getHeight(), 2);
    EXPECT_EQ(decoder.take(good), nullptr) << "taken once";
    EXPECT_EQ(decoder.take(broken), nullptr);
    EXPECT_EQ(decoder.take(missing), nullptr);
}

TEST_F(PictureDecoderTest, ARequestGivenUpYieldsNothingAndTheOthersGoOn) {
    PictureDecoder decoder;
    const PictureDecoder::Ticket dropped = decoder.decode(m_picture);
    // The worker may not have reached this request, or may be done with it already; take() has to
    // yield null either way.
    dropped->giveUp();
    const PictureDecoder::Ticket kept = decoder.decode(m_picture);
    decoder.waitFor(kept);
    // A request given up must still become finished, or this wait would not return.
    decoder.waitFor(dropped);
    EXPECT_EQ(decoder.take(dropped), nullptr);
    EXPECT_NE(decoder.take(kept), nullptr);
}

TEST_F(PictureDecoderTest, ADecoderGoingWithWorkQueuedEndsWithoutDecodingIt) {
    PictureDecoder::Ticket last;
    {
        PictureDecoder decoder;
        for (int i = 0; i < 200; ++i)
            last = decoder.decode(m_picture);
    }
    EXPECT_NE(last, nullptr) << "a ticket outlives its decoder";
}

}  // namespace
}  // namespace mv::test
