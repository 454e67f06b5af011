// A library below the shell that reads the shell's state through a
// declaration of its own, past the shell's header: what its archive leaves
// to be linked names the read (tests/CMakeLists.txt, test_shell_state_check).
class ShellState
{
public:
    int currentCountry() const;
};

int plantedCountry(const ShellState &shell)
{
    return shell.currentCountry();
}
