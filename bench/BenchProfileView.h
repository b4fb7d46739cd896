#pragma once
// A profile view over 16-bit baseline profiles written for a benchmark, shown in a 1600 × 1000
// window; the benchmarks of the radargram's paint and of printing share it.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "document/CTarvixDoc.h"
#include "document/HeadlessDocumentHost.h"
#include "profileview/CTarvixView.h"
#include "support/SurveyBuilder.h"
#include "support/TempDir.h"
#include "support/TestApp.h"
#include "viewstate/ProfileAlignment.h"

namespace tarvix::bench {

// Samples whose colours vary along both the trace and the sample.
inline std::int32_t Texture(int trace, int sample) { return ((trace * 7 + sample * 13) % 64 - 32) * 1024; }

struct BenchProfileView {
  // `bands` profiles of `traces` traces of `samples` samples, one set, each shown in a band.
  BenchProfileView(int bands, int samples, int traces) {
    app.context.is32BitData = false;
    testing::SurveyBuilder survey(dir.Path().string());
    doc = std::make_unique<CTarvixDoc>(host);
    doc->project.sets.push_back(std::make_unique<KRadarProfileSet>());
    for (int k = 0; k < bands; ++k) {
      const std::string name = "band" + std::to_string(k);
      survey.Header(name, {"SAMPLES:" + std::to_string(samples), "LAST TRACE:" + std::to_string(traces),
                           "FREQUENCY STEPS:1", "SYSTEM CALIBRATION:0.0001", "DISTANCE FLAG:1",
                           "DISTANCE INTERVAL:0.05"});
      survey.Data16(name, samples, traces, Texture);
      if (!doc->project.sets[0]->AddBaseLineProfile(survey.BasePath(name), {}, {}, 0, 270.0, k)) std::abort();
    }
    if (!ComputeAlignment(doc->state, doc->project, 0)) std::abort();
    view = std::make_unique<CTarvixView>(*doc, host.list);
    view->OnSize(1600, 1000);
    view->OnInitialUpdate();
  }

  testing::TestApp app;
  testing::TempDir dir;
  HeadlessDocumentHost host;
  std::unique_ptr<CTarvixDoc> doc;
  std::unique_ptr<CTarvixView> view;
};

}  // namespace tarvix::bench
