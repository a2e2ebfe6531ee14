/*
 * Fills a Module from one JSON element through a RecordReader, which turns a missing or mistyped
 * key into 0, false or empty and logs once when the constructor ends.
 */
#include "Json/Module.h"

#include "Json/RecordReader.h"

Module::Module(const rapidjson::Value& element) {
    RecordReader reader(element, "Module");
    setModuleID(reader.readInt("ID"));
    setName(reader.readText("Name"));
    setKey(reader.readText("Key"));
    setIsUnlock(reader.readFlag("IsUnlock"));
    setWindowID(reader.readIntList("WindowID"));
    setPathID(reader.readInt("PathID"));
    setIsPrepareEnable(reader.readFlag("IsPrepareEnable"));
    setIsCustomEnable(reader.readFlag("IsCustomEnable"));
    // Unlike "Name" and "Key", these two turn the text "null" into an empty string.
    setIcon(reader.readTextOrNull("Icon"));
    setPreview(reader.readTextOrNull("Preview"));
    setIsCustomCheck(reader.readFlag("IsCustomCheck"));
    setPrepareSoundID(reader.readInt("PrepareSoundID"));
    setStep1SoundID(reader.readInt("Step1SoundID"));
    setStep2SoundID(reader.readInt("Step2SoundID"));
}

Module::~Module() = default;
