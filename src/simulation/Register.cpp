/*
 * Hands the application the types of the simulation window and the card-picture window, one call
 * each.
 */
#include "simulation/Register.h"

#include "simulation/frmCards.h"
#include "simulation/frmSimulation.h"
#include "toolkit/toolkit.h"

namespace bj {

void registerSimulationForms(tk::Application& app) {
    app.registerForm<frmSimulation>();
    app.registerForm<frmCards>();
}

}  // namespace bj
