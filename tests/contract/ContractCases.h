// The contract suite's cases register themselves here, file by file, so that a backend that
// cannot run a file's cases yet leaves that file out of its build and nothing else changes.
#pragma once

#include "TestRun.h"

#include <vector>

struct ContractCase {
    const char* name;
    void (*body)(TestCase& test);
};

std::vector<ContractCase>& contractCases();

struct RegisterContractCases {
    explicit RegisterContractCases(std::initializer_list<ContractCase> cases)
    {
        contractCases().insert(contractCases().end(), cases);
    }
};
