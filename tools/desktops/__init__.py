"""The private desktops the end-to-end tests and the figure scripts run the game on,
and the screen checks that read its window."""
