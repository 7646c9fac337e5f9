// A plugin for Debian 12's sh4-linux-gnu-gcc 12.2 that switches off its sh_treg_combine
// passes, with which it miscompiles the sh kernel: after a call, they drop the reload and
// test of a value the call may have changed, so the branch reads the T bit the call left.
//   extern void f(int); extern void g(void); char *output;
//   void h(char *p) { output = p; f(0); if (!output) g(); }
// compiles at -O2 to `jsr @r1` then `bt .L6`, with `output` neither loaded nor tested between.
// GCC's own -fdisable-rtl-sh_treg_combine2 cannot do it: the target registers those passes
// after the options are read, and the option calls them unknown.
#include "gcc-plugin.h"
#include "tree-pass.h"

int plugin_is_GPL_compatible;

namespace {

// A pass's gate, overridden: closed for every pass whose name begins with sh_treg_combine.
void gate(void* data, void*) {
  static constexpr char prefix[] = "sh_treg_combine";
  if (current_pass != nullptr && current_pass->name != nullptr &&
      __builtin_strncmp(current_pass->name, prefix, sizeof prefix - 1) == 0)
    *static_cast<bool*>(data) = false;
}

}  // namespace

int plugin_init(plugin_name_args* info, plugin_gcc_version*) {
  register_callback(info->base_name, PLUGIN_OVERRIDE_GATE, gate, nullptr);
  return 0;
}
