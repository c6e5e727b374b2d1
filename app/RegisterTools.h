#pragma once
namespace kaw::app {
// Registers the factory of every tool built into this program (see shell/ui/ToolRegistry.h).
void RegisterBuiltTools();
}  // namespace kaw::app
