/*
 * Builds a table of audio names and lengths from a folder of XML metadata files.
 * CreateDialogueXMLDic lists the folder and hands one file after another to ReadXML, which appends
 * its records to the same list, so the table is complete and sorted only after the last file has
 * been read. The first file that breaks the expected layout ends the run with false, and the
 * records appended before that stay in the list.
 */
#include "content_import/XMLParsing.h"

#include <pugixml.hpp>

#include <algorithm>
#include <string>

#include "content_import/Content_Manager.h"
#include "content_import/ToolsImporter.h"
#include "engine/core/Log.h"
#include "engine/core/StringCompare.h"
#include "engine/data/Files.h"
#include "engine/data/Numbers.h"
#include "engine/data/Xml.h"

namespace {

constexpr std::string_view kVoiceFolders[] = {"VoiceActing/ActorSingleLines", "VoiceActing/ObjectList",
                                              "VoiceActing/Scripts"};

// The text a node holds: its own for text, else its first text child's.
std::string TextOf(const pugi::xml_node& node) {
  if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) return node.value();
  return node.text().get();
}

// Logs the message and returns false, so that a caller can report and leave in one return
// statement.
bool Fail(const std::filesystem::path& file, const std::string& detail) {
  ToolsImporter::LogError("ReadXML(" + file.string() + ") ERROR: " + detail);
  return false;
}

}  // namespace

bool XMLParsing::CreateDialogueXMLDic(std::vector<DialogLineLength>& lengths) {
  return CreateDialogueXMLDic(lengths, Content_Manager::audioFolderPath);
}

bool XMLParsing::CreateDialogueXMLDic(std::vector<DialogLineLength>& lengths, const std::filesystem::path& folder) {
  lengths.clear();
  std::string error;
  // A folder that cannot be read causes only a warning: with no entries to read, the table stays
  // empty and the result is still true.
  const std::vector<engine::Files::Entry> entries = engine::Files::List(folder, &error);
  if (!error.empty())
    engine::Debug::LogWarning("CreateDialogueXMLDic() WARNING: the metadata folder " + folder.string() +
                              " could not be read (" + error + "); no audio lengths are recorded");
  for (const engine::Files::Entry& entry : entries) {
    if (entry.isFolder || !entry.name.ends_with(".xml")) continue;
    if (!ReadXML(folder / entry.name, lengths)) return false;
  }
  // The sort is stable, so records that share a name keep the order in which they were read;
  // duplicates are not removed.
  engine::StringCompare::StableSortByName(lengths, &DialogLineLength::name);
  engine::Debug::Log("CreateDialogueXMLDic(): " + std::to_string(lengths.size()) +
                     " audio lengths found. New audio files must first be imported into the audio tool, so that "
                     "their metadata file exists.");
  return true;
}

bool XMLParsing::ReadXML(const std::filesystem::path& file, std::vector<DialogLineLength>& lengths) {
  pugi::xml_document document;
  std::string error;
  if (!engine::Xml::LoadFile(document, file, &error)) return Fail(file, "the file is not well-formed XML: " + error);
  const pugi::xml_node root = document.document_element();
  for (pugi::xml_node element = root.first_child(); element; element = element.next_sibling()) {
    if (element.type() != pugi::node_element) continue;
    const pugi::xml_attribute kind = element.attribute("class");
    if (!kind) return Fail(file, "the element <" + std::string(element.name()) + "> has no \"class\" attribute");
    if (std::string_view(kind.value()) != "AudioFile") continue;

    // The path is found by position, as the text of the first child's first child. If that node is
    // absent, pugixml yields an empty string, whose empty folder matches no voice folder, so the
    // element is skipped.
    const std::string path = TextOf(element.first_child().first_child());
    const std::size_t slash = path.find_last_of("/\\");
    // For example, "VoiceActing\Scripts\Line.01.wav" gives the folder "VoiceActing/Scripts" and
    // the name "Line.01", since only the last dot and what follows it are cut.
    std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
    std::replace(folder.begin(), folder.end(), '\\', '/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (const std::size_t dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
    // The folder must match exactly, so a deeper subfolder does not count. The check comes before
    // the length is looked up, so audio files elsewhere may lack one without failing the import.
    if (std::find(std::begin(kVoiceFolders), std::end(kVoiceFolders), folder) == std::end(kVoiceFolders)) continue;

    std::optional<std::string> lengthText;
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
      if (child.type() != pugi::node_element) continue;
      const pugi::xml_attribute childName = child.attribute("name");
      if (!childName)
        return Fail(file, "a child of the AudioFile element of " + path + " has no \"name\" attribute");
      if (std::string_view(childName.value()) == "length") lengthText = TextOf(child.first_child());
    }
    if (!lengthText) return Fail(file, "the AudioFile element of " + path + " has no \"length\"");
    const std::optional<float> length = engine::Numbers::ParseFloat(*lengthText);
    if (!length) return Fail(file, "the length \"" + *lengthText + "\" of " + path + " is not a number");
    lengths.push_back({std::move(name), *length});
  }
  return true;
}
