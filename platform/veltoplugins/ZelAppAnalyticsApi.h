#pragma once
// The C entry points of the maker's native analytics library
// "zelappanalytics-veltoplugin", looked up by name by AnalyticsInterface. `args` holds
// `nArgs` UTF-8 texts (key, value, key, value...; a missing value is a null pointer in
// its place) followed by one null pointer.
#include <cstdint>

extern "C" {
void _Analytics_init(const char* flurry_appID, const char* countly_server, const char* countly_appID);
void _Analytics_logEvent(int32_t nArgs, const char* eventName, const char** args);
void _Analytics_logEventFlurry(int32_t nArgs, const char* eventName, const char** args);
void _Analytics_logEventCountly(int32_t nArgs, const char* eventName, int32_t nCount, double dSum, const char** args);
void _Analytics_logEventBegin(int32_t nArgs, const char* eventName, const char** args);
void _Analytics_logEventEnd(int32_t nArgs, const char* eventName, const char** args);
void _Analytics_logEventFlurryBegin(int32_t nArgs, const char* eventName, const char** args);
void _Analytics_logEventFlurryEnd(int32_t nArgs, const char* eventName, const char** args);
}
