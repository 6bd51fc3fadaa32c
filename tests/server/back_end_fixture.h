// A test run once per back end of the services server ("sqlite", "postgresql"): a fresh folder
// of its own, and the --db value of a fresh database (skipped where PostgreSQL cannot run).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "postgres_cluster.h"

namespace pftest {

class BackEndTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "-" + test->name();
    std::replace(name.begin(), name.end(), '/', '-');
    dir_ = std::filesystem::temp_directory_path() / ("pf-" + std::to_string(getpid()) + "-" + name);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    db_ = (dir_ / "services.sqlite").string();
    if (GetParam() == "postgresql") {
      std::string why;
      auto* cluster = PostgresCluster::shared(why);
      if (!cluster) GTEST_SKIP() << "PostgreSQL cannot run here: " << why;
      db_ = cluster->freshDatabase();
    }
  }

  std::filesystem::path dir_;
  std::string db_;
};

}  // namespace pftest
