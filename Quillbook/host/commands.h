// Commands, their notifications, and the dialog engine that runs state commands.
#pragma once

#include "Quillbook/host/commands/Agents.h"
#include "Quillbook/host/commands/Application.h"
#include "Quillbook/host/commands/Command.h"
#include "Quillbook/host/commands/StateCommand.h"
