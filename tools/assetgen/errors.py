"""The one error a builder raises for a broken source: it names the file and the reason."""


class AssetError(Exception):
    def __init__(self, source, reason):
        super().__init__(f"{source}: error: {reason}")
        self.source = str(source)
        self.reason = reason
