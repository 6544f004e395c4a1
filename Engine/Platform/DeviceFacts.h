#pragma once

#include <string>

namespace Engine {

/// What the system tells of the machine. A fact that it does not tell is empty or zero.
struct DeviceFacts {
    std::string model;
    std::string operatingSystem;
    std::string processorType;
    int processorCount = 0;
    int processorMegahertz = 0;
    int memoryMegabytes = 0;

    static DeviceFacts Query();
};

/// The user's preferred language as a lower-case ISO 639 code such as "ru"; empty when unknown.
std::string QuerySystemLanguage();

}
