#pragma once
// The Brisktally console comes with later work; while a test holds a ConsoleStandIn the program
// has a window of the console's name, which the opening window's commands show.
#include "platform/forms/form.h"
#include "platform/forms/form_ref.h"

class ConsoleStandInForm : public forms::Form {
public:
    static constexpr const char* Name = "frmScoreboardController";
    ConsoleStandInForm() : forms::Form(Name) {}
};

using ConsoleStandIn = forms::FormRef<ConsoleStandInForm>;
