"""Generated treasures."""
from registry import treasure
