"""The steps of a build, each a child process whose failure becomes a StepError
that names the step and carries the first lines of what the child said."""

import functools
import os
import signal
import subprocess

MESSAGE_LINES = 6
# Far beyond what any step takes here: a step that runs this long hangs.
STEP_SECONDS = 300
RUN_SECONDS = 60
REFUSED = 255  # the tool's status for a line it cannot write correctly


class StepError(Exception):
    def __init__(self, step, message):
        super().__init__(f"{step}: {message}")


class Refusal(StepError):
    """The tool refused a line it cannot write correctly (status 255, FATAL)."""

    def __init__(self, message, fatal, assembly):
        super().__init__("convert", message)
        self.fatal = fatal
        self.assembly = assembly


def first_lines(text, count=MESSAGE_LINES):
    lines = [line for line in text.splitlines() if line.strip()]
    shown = "\n    ".join(lines[:count])
    more = f"\n    ... {len(lines) - count} more lines" if len(lines) > count else ""
    return shown + more


def describe_status(status):
    if status < 0:
        try:
            return f"killed by {signal.Signals(-status).name}"
        except ValueError:
            return f"killed by signal {-status}"
    return f"status {status}"


def run_step(step, argv, cwd):
    """Runs argv in cwd; returns the finished process, raises StepError on a
    non-zero status or a timeout."""
    shown = " ".join([os.path.basename(argv[0]), *argv[1:]])
    try:
        done = subprocess.run(argv, cwd=cwd, capture_output=True, timeout=STEP_SECONDS)
    except subprocess.TimeoutExpired:
        raise StepError(step, f"{shown}: no end after {STEP_SECONDS} s") from None
    except FileNotFoundError:
        raise StepError(step, f"{argv[0]}: not found") from None
    if done.returncode != 0:
        said = (done.stderr + done.stdout).decode("utf-8", "replace")
        raise StepError(step, f"{shown}: {describe_status(done.returncode)}\n    {first_lines(said)}")
    return done


def compile_sources(config, sources, include_dir, folder, flag):
    """Compiles each source with flag ("-S" or "-c") into folder; the outputs."""
    suffix = ".s" if flag == "-S" else ".o"
    outputs = []
    for source in sources:
        out = os.path.join(folder, os.path.splitext(os.path.basename(source))[0] + suffix)
        compiler = next((c for ending, c in config.compile_for if source.endswith(ending)), config.compile)
        run_step("compile", [*compiler, "-I", include_dir, flag, "-o", out, source], folder)
        outputs.append(out)
    return outputs


@functools.cache
def banner(tool):
    """What the tool writes on standard error before anything else, every run."""
    return subprocess.run([tool, "-r"], capture_output=True).stderr


def convert(tool, target, assembly, folder):
    """quorvex -f TARGET x.s, then NASM on x.asm; the object's path and the
    tool's warnings."""
    name = os.path.basename(assembly)
    shown = f"{os.path.basename(tool)} -f {target.name} {name}"
    try:
        done = subprocess.run([tool, "-f", target.name, *target.tool_options, name], cwd=folder, capture_output=True,
                              timeout=STEP_SECONDS)
    except subprocess.TimeoutExpired:
        raise StepError("convert", f"{shown}: no end after {STEP_SECONDS} s") from None
    said = done.stderr.removeprefix(banner(tool)) + done.stdout
    said = said.decode("utf-8", "replace")
    message = f"{shown}: {describe_status(done.returncode)}\n    {first_lines(said)}"
    fatal = next((line.strip() for line in said.splitlines() if line.lstrip().startswith("FATAL")), None)
    if done.returncode == REFUSED and fatal is not None:
        raise Refusal(message, fatal, assembly)
    if done.returncode != 0:
        raise StepError("convert", message)
    warnings = [line for line in said.splitlines() if "WARNING" in line]
    stem = os.path.splitext(name)[0]
    if not os.path.exists(os.path.join(folder, stem + ".asm")):
        raise StepError("convert", f"{shown}: status 0 but no {stem}.asm written"
                        + (f"\n    {first_lines(said)}" if said.strip() else ""))
    run_step("nasm", ["nasm", "-f", target.name, "-o", stem + ".o", stem + ".asm"], folder)
    return os.path.join(folder, stem + ".o"), warnings


def link(config, objects, folder, name, after=()):
    """Links objects (and then the words of after and the configuration's
    libraries) into folder/name."""
    run_step("link", [*config.link, "-o", name, *(os.path.relpath(o, folder) for o in objects), *after,
                      *config.libraries], folder)
    return os.path.join(folder, name)


def run_program(target, program, folder):
    """The program's standard output (CR LF folded) and exit status."""
    env = dict(os.environ, WINEDEBUG="-all")
    try:
        done = subprocess.run([*target.runner, program], cwd=folder, capture_output=True,
                              timeout=RUN_SECONDS, env=env, stdin=subprocess.DEVNULL)
    except subprocess.TimeoutExpired:
        raise StepError("run", f"{os.path.basename(program)}: no end after {RUN_SECONDS} s") from None
    return done.stdout.replace(b"\r\n", b"\n"), done.returncode
