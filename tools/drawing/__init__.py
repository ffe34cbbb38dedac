"""The shared kit that Wenla's drawings are made with. See README.md."""

from .curves import *
from .document import *
from .forms import *
from .palette import *
