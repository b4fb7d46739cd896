/*
 * Declares one entry point per tarvix-cli command. Each takes the words that follow the command's
 * name and returns an exit status: kOk on success, kFailed when the work itself cannot be done,
 * and kUsage for a command line that cannot be accepted, which UsageError reports after printing
 * the error and the usage text.
 */
#pragma once
#include <string>
#include <vector>

namespace tarvix::cli {

// Exit statuses of every command.
constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

int RunInfo(const std::vector<std::string>& words);
int RunTraces(const std::vector<std::string>& words);
int RunUtm(const std::vector<std::string>& words);
int RunLatLon(const std::vector<std::string>& words);
int RunRender(const std::vector<std::string>& words);
int RunMap(const std::vector<std::string>& words);
int RunExport(const std::vector<std::string>& words);
int RunConvert(const std::vector<std::string>& words);
int RunImportSegy(const std::vector<std::string>& words);
int RunExportSegy(const std::vector<std::string>& words);
int RunPrint(const std::vector<std::string>& words);
int RunNew(const std::vector<std::string>& words);
int RunLayout(const std::vector<std::string>& words);
int RunGeometry(const std::vector<std::string>& words);

// Prints the error and the usage text; returns kUsage.
int UsageError(const std::string& error);

}  // namespace tarvix::cli
