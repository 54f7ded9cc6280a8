# The module in an interpreter of its own, as a user's script runs: Ctrl-C during an export,
# the interpreter's exit while a thread exports, a subinterpreter. Each runs a child interpreter.
import signal
import textwrap
import time

import pytest

from conftest import run_child

# A grid set large enough that its STEP export takes half a second or more: Ctrl-C lands while
# it runs, and an export that went on to its end would have replaced the old file.
LARGE = """
import gridset, os, time
doc = gridset.Document()
doc.point("O", 0, 0, 0)
doc.line("X", 0, 0, 0, 1, 0, 0)
with open("many.tsv", "w") as values:
    values.write("".join(f"{i}\\tA\\n" for i in range(600000)))
cmd = doc.create_grid_set()
cmd.pick("X"); cmd.pick("O"); cmd.mode(4)
cmd.click("_FrmCartIrreg/PshFileBrowse"); cmd.choose("many.tsv")
grid = cmd.ok()
with open("old.stp", "w") as old:
    old.write("old")
"""


@pytest.mark.parametrize("progress", ["None", "lambda done, total: True"])
def test_ctrl_c_stops_an_export_keeps_the_old_file_and_raises_keyboard_interrupt(folder, progress):
    code = LARGE + textwrap.dedent(f"""
        print("exporting", flush=True)
        try:
            grid.export_step("old.stp", progress={progress})
            print("finished")
        except KeyboardInterrupt:
            print("interrupted")
        print(open("old.stp").read(), sorted(os.listdir(".")))
        """)
    child = run_child(code, folder)
    assert child.stdout.readline() == "exporting\n"
    time.sleep(0.05)
    child.send_signal(signal.SIGINT)
    out, err = child.communicate(timeout=60)
    assert child.returncode == 0, err
    # Stopped on its way, the old file as it was and no part of the new one left beside it.
    assert out == "interrupted\nold ['home', 'many.tsv', 'old.stp']\n", out
    assert "Exception ignored" not in err


def test_the_interpreter_exits_cleanly_while_a_thread_exports(folder):
    code = LARGE + textwrap.dedent("""
        import threading
        started = threading.Event()
        def progress(done, total):
            started.set()
            time.sleep(0.01)
        def export():
            try:
                grid.export_step("new.stp", progress=progress)
            except gridset.Error:
                pass
        threading.Thread(target=export, daemon=True).start()
        started.wait()
        print("leaving", flush=True)
        """)
    child = run_child(code, folder)
    out, err = child.communicate(timeout=60)
    assert (child.returncode, out) == (0, "leaving\n"), err
    assert "terminate" not in err


def test_a_subinterpreter_is_refused_at_import_and_the_main_one_keeps_its_errors(folder):
    code = textwrap.dedent("""
        import gridset, _xxsubinterpreters as interpreters
        other = interpreters.create()
        try:
            interpreters.run_string(other, "import gridset")
        except interpreters.RunFailedError as error:
            print(error)
        doc = gridset.Document()
        try:
            doc.edit("none")
        except gridset.Error as error:
            print(type(error).__name__)
        """)
    child = run_child(code, folder)
    out, err = child.communicate(timeout=60)
    assert child.returncode == 0, err
    assert out.splitlines() == ["<class 'ImportError'>: gridset runs in the main interpreter only, not in a subinterpreter",
                                "UsageError"]
