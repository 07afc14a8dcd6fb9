// A continuous run with every display window open, for the memory figure:
//   /usr/bin/time -v simulation_run [TICKS]
// The simulation window, Strategy Statistics and Casino Rules are on screen (Casino Rules holds
// the focus); Simulation Statistics, Histogram and Scenario Data are open by their flags,
// refilled at every round. Prints the rounds played and the peak resident memory.

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

#include "world.h"

int main(int argc, char** argv) {
    const int ticks = argc > 1 ? std::atoi(argv[1]) : 20000;
    simbench::World w;
    w.sim->mnuBJRun[0].click();
    w.sim->mnuBJDisplay[5].click();  // Strategy Statistics stays open without the focus
    w.continuous();
    w.sim->mnuBJDisplay[6].click();  // Casino Rules
    bj::ProgramState& st = w.app.state();
    st.SimulationStatisticsOpen = st.HistogramOpen = st.ScenarioDataOpen = 1;
    int windows = 0;
    for (int i = 0; i < ticks; ++i) {
        w.continuous();
        w.sim->Timer1.tick();
        QCoreApplication::processEvents();
        if (i == 0) windows = static_cast<int>(w.app.loadedForms().size());
    }
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    std::printf("ticks: %d\nhands: %lld\nforms_loaded: %d\npeak_rss_mb: %.1f\n", ticks,
                static_cast<long long>(st.TotalHands), windows, ru.ru_maxrss / 1024.0);
    return 0;
}
