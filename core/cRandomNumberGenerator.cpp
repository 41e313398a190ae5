/*
 * Wraps std::mt19937 and seeds it with the int converted to unsigned.
 */
#include "core/cRandomNumberGenerator.h"

cRandomNumberGenerator::cRandomNumberGenerator(int seed) : m_Engine(static_cast<uint32_t>(seed)) {}

uint32_t cRandomNumberGenerator::Random() { return static_cast<uint32_t>(m_Engine()); }
