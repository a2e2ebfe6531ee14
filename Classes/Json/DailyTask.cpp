/*
 * Loads one day's plan from its JSON element, mixing numbers, text, flags and integer lists.
 */
#include "Json/DailyTask.h"

#include "Json/RecordReader.h"

DailyTask::DailyTask(const rapidjson::Value& element) {
    RecordReader reader(element, "DailyTask");
    setID(reader.readInt("ID"));
    setName(reader.readText("Name"));
    setIsControl(reader.readFlag("IsControl"));
    setPrepareTask(reader.readIntList("PrepareTask"));
    setCustomCount(reader.readInt("CustomCount"));
    setIsCustomControl(reader.readFlag("IsCustomControl"));
    setIsColorControl(reader.readFlag("IsColorControl"));
    // The key says "CustomerTask" while the setter says CustomTask; the key must match the table's
    // spelling.
    setCustomTask(reader.readIntList("CustomerTask"));
    setRandModel(reader.readIntList("RandModel"));
    setRandColor(reader.readIntList("RandColor"));
}

DailyTask::~DailyTask() = default;
