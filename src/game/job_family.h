// The job that heads a job's family, and the record of a name pair the member lists keep.
#pragma once
#include <cstdint>
#include <string>

// The family head of a job id; ids of no family are their own.
uint32_t GetJobFamily(uint32_t job);

// A flag (1 when made) and two names.
struct NamePairRecord {
    int32_t m_flag = 1;
    std::string m_first;
    std::string m_second;
};
