// The audio tool's metadata files into the table of voice-file lengths.
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "content_import/ToolsImporter.h"
#include "content_import/XMLParsing.h"
#include "engine/core/Log.h"
#include "engine/data/Files.h"

namespace {

namespace fs = std::filesystem;

// Both arguments go into the XML unescaped, so they must be valid element text as they stand: a
// backslash or a comma passes, while a < or & would break the document.
std::string Metadata(const std::string& path, const std::string& length) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<objects serializationModel=\"Studio.02.02.00\">\n"
         "  <object class=\"AudioFile\" id=\"{1}\">\n"
         "    <property name=\"assetPath\"><value>" + path + "</value></property>\n"
         "    <property name=\"channelCount\"><value>1</value></property>\n"
         "    <property name=\"length\"><value>" + length + "</value></property>\n"
         "  </object>\n</objects>\n";
}

// The folder's name carries the process id, so test programs running side by side don't share it.
// Tests within one process do, which is why SetUp deletes it before creating it.
class AudioLengths : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::path(::testing::TempDir()) / ("audio_lengths_" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  // The error flag is static and outlives the fixture; without the reset a failing import would
  // leave it set for the next test.
  void TearDown() override {
    ToolsImporter::foundErrors = false;
    fs::remove_all(folder_);
  }
  // An ASSERT in a helper returns from the helper alone: a failed write is recorded, but the
  // calling test goes on.
  void Write(const std::string& name, const std::string& text) {
    fs::create_directories((folder_ / name).parent_path());
    ASSERT_TRUE(engine::Files::WriteAtomic(folder_ / name, text));
  }
  fs::path folder_;
};

// Nine files go in and four records come out, from {a}, {b}, {c} and {g}. A record's name comes
// from the asset path inside the metadata, not from the metadata file's own name.
TEST_F(AudioLengths, VoiceFilesOfTheThreeFoldersAreRecordedByNameSorted) {
  Write("{a}.xml", Metadata("VoiceActing/Scripts/Wife_Hello_ID_01.wav", "2.5"));
  Write("{b}.xml", Metadata("VoiceActing\\ActorSingleLines\\Sink.ogg", "1.25"));
  Write("{c}.xml", Metadata("VoiceActing/ObjectList/Obj_Mug.take2.wav", "0.5"));
  // The asset lies one folder below Scripts, so its length 9 must not show up, although the file
  // name is the same as in {a}.
  Write("{d}.xml", Metadata("VoiceActing/Scripts/Old/Wife_Hello_ID_01.wav", "9"));
  Write("{e}.xml", Metadata("Music/Stings/Intro.wav", "12"));
  Write("{f}.xml", Metadata("Sink.wav", "3"));
  Write("{g}.xml", Metadata("VoiceActing/ActorSingleLines/Sink.wav", "4"));
  // Only files directly in the folder, and only "*.xml".
  Write("Nested/{h}.xml", Metadata("VoiceActing/Scripts/Nested.wav", "1"));
  Write("{i}.txt", Metadata("VoiceActing/Scripts/Text.wav", "1"));

  // The leftover entry shows that the import replaces the list's contents rather than adding to
  // them.
  std::vector<DialogLineLength> lengths = {{"stale", 1.0f}};
  engine::LogCapture capture;
  ASSERT_TRUE(XMLParsing::CreateDialogueXMLDic(lengths, folder_));
  std::vector<std::string> names;
  for (const DialogLineLength& l : lengths) names.push_back(l.name + "=" + std::to_string(l.length));
  EXPECT_EQ(names, (std::vector<std::string>{"Obj_Mug.take2=0.500000", "Sink=1.250000", "Sink=4.000000",
                                             "Wife_Hello_ID_01=2.500000"}))
      << "folders with \\ read like /, the last extension goes, the same name twice gives two records";
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "CreateDialogueXMLDic(): 4 audio lengths found."));
  EXPECT_FALSE(capture.HasErrors());
}

TEST_F(AudioLengths, LengthsReadWithAPointWhateverTheLocale) {
  Write("{a}.xml", Metadata("VoiceActing/Scripts/Line.wav", "2.5"));
  // setlocale returns a pointer to storage that a later call may overwrite, so the name is copied
  // before the locale changes.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  // A comma-decimal locale when the machine has one; the reading must not care.
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) std::setlocale(LC_ALL, "fr_FR.UTF-8");
  std::vector<DialogLineLength> lengths;
  const bool read = XMLParsing::CreateDialogueXMLDic(lengths, folder_);
  // Put back before the assertions, because a failing ASSERT leaves the test at once and the
  // locale belongs to the whole process.
  std::setlocale(LC_ALL, saved.c_str());
  ASSERT_TRUE(read);
  ASSERT_EQ(lengths.size(), 1u);
  EXPECT_FLOAT_EQ(lengths[0].length, 2.5f);
}

TEST_F(AudioLengths, BrokenMetadataEndsTheBuild) {
  struct Case {
    const char* name;
    std::string text;
    std::string report;
  };
  // The path has to lie in a voice folder, since elsewhere a missing length is no error, as {z}
  // shows below.
  const std::string noLength =
      "<objects><object class=\"AudioFile\"><property name=\"assetPath\"><value>VoiceActing/Scripts/A.wav</value>"
      "</property></object></objects>";
  const std::string noName =
      "<objects><object class=\"AudioFile\"><property name=\"assetPath\"><value>VoiceActing/Scripts/A.wav</value>"
      "</property><property><value>1</value></property></object></objects>";
  const std::vector<Case> cases = {
      {"NotXml", "<objects><object", "is not well-formed XML"},
      {"NoLength", noLength, "has no \"length\""},
      {"LengthNotANumber", Metadata("VoiceActing/Scripts/A.wav", "2,5"), "the length \"2,5\""},
      {"ChildWithoutClass", "<objects><object/></objects>", "has no \"class\" attribute"},
      {"ChildWithoutName", noName, "has no \"name\" attribute"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Each case must be the only file, or an earlier broken one would fail the import in its
    // place.
    fs::remove_all(folder_);
    Write("{x}.xml", k.text);
    engine::LogCapture capture;
    std::vector<DialogLineLength> lengths;
    EXPECT_FALSE(XMLParsing::CreateDialogueXMLDic(lengths, folder_));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, k.report)) << k.text;
    EXPECT_TRUE(ToolsImporter::foundErrors);
    // Cleared so that the next case's check passes only if its own import sets the flag.
    ToolsImporter::foundErrors = false;
  }
  // Elements of other classes and files outside the voice folders need none of it.
  fs::remove_all(folder_);
  Write("{y}.xml", "<objects><object class=\"Bank\"/>" + std::string("</objects>"));
  Write("{z}.xml", "<objects><object class=\"AudioFile\"><property name=\"assetPath\"><value>Music/A.wav</value>"
                   "</property></object></objects>");
  std::vector<DialogLineLength> lengths;
  EXPECT_TRUE(XMLParsing::CreateDialogueXMLDic(lengths, folder_));
  EXPECT_TRUE(lengths.empty());
}

}  // namespace
