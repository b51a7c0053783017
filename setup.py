"""import kvgcalc from a clone: `pip install . --no-build-isolation`.

The same module as the CMake build's (python/CMakeLists.txt), from the same
sources: the core (sizing/), the shared layer (form/) and the binding.
"""

import pathlib
import re

from pybind11.setup_helpers import Pybind11Extension, build_ext
from setuptools import setup

root = pathlib.Path(__file__).parent
version = re.search(r"project\(kvgcalc VERSION ([0-9.]+)", (root / "CMakeLists.txt").read_text()).group(1)
# Every library source of the two layers; their tests stay out.
sources = sorted(str(p.relative_to(root)) for layer in ("sizing", "form") for p in (root / layer).glob("*.cpp")
                 if not p.name.endswith("_test.cpp"))

setup(
    name="kvgcalc",
    version=version,
    description="Exact sizing of a coulomb-counter gas gauge's sense resistor and prescaler",
    packages=["kvgcalc"],
    package_dir={"": "python"},
    package_data={"kvgcalc": ["__init__.pyi", "py.typed"]},
    ext_modules=[Pybind11Extension(
        "kvgcalc._core",
        ["python/kvgcalc_module.cpp", *sources],
        include_dirs=["sizing/include", "."],
        # fmt and fast_float from Debian, header-only as the CMake build takes them.
        define_macros=[("FMT_HEADER_ONLY", "1")],
        cxx_std=20,
    )],
    cmdclass={"build_ext": build_ext},
    options={"build": {"build_base": "build-pip"}, "egg_info": {"egg_base": "build-pip"}},
    python_requires=">=3.9",
    zip_safe=False,
)
